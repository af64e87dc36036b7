/*
 * Describes as data what each kind of weapon needs in each style, and registers one loader for
 * every pair of the two. KindsOf builds the definitions for a style, with help from the functions
 * that generate the many piece and cross blocks. RegisterStyleLoaders moves each definition into a
 * loader of its own, which later feeds the units and blocks to the lists and passes its sound, if
 * it has one, to the shared sound manager.
 */
#include "core/styles/style_loaders.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/styles/style.h"

namespace core {
namespace {

using enum TUnitColour;

// Blocks refer to a unit by Name, while Image names its picture. The two may differ, as with
// TIMERUNIT and Bomb.
struct TUnitDefinition {
    std::string Name;
    std::string Image;
    TUnitColour Colour;
};

struct TBlockDefinition {
    std::string Name;
    std::vector<std::string> Units;  // one, or one for each rotation
};

// Number is what GetSoundInfo is asked for; Name is what the sound manager loads and unloads.
struct TSoundDefinition {
    int Number;
    std::string_view Name;
    bool Loop = false;
    bool FromStyle = false;
    bool Unloads = false;  // with the last weapon that uses it
};

// What one kind of weapon needs in one style.
struct TKindDefinition {
    TWeaponId Kind;
    std::vector<TUnitDefinition> Units{};
    std::vector<TBlockDefinition> Blocks{};
    std::optional<TSoundDefinition> Sound{};
};

// Word becomes part of the block, unit and image names, so respelling it changes which picture is
// asked for.
struct TPieceColour {
    std::string_view Word;
    TUnitColour Colour;
};

constexpr std::array kPieceColours{TPieceColour{"Blue", Blue},    TPieceColour{"Cyan", Cyan},
                                   TPieceColour{"Gray", Gray},    TPieceColour{"Green", Green},
                                   TPieceColour{"Mage", Magenta}, TPieceColour{"Red", Red},
                                   TPieceColour{"Yell", Yellow}};

constexpr std::string_view kPieceLetters = "ABCD";

// A block with a picture of its own in each rotation, named by a word, the rotation and a letter.
void AddJoinedBlock(TKindDefinition& kind, std::string blockName, std::string_view unitWord,
                    std::string_view imageWord, char letter, TUnitColour colour) {
    TBlockDefinition block{std::move(blockName), {}};
    for (int rotation = 0; rotation < kRotationCount; ++rotation) {
        // For Blue and A the suffixes run 0A, 1A and so on, which gives block BlueA the units
        // Blue0A, Blue1A, up to kRotationCount of them.
        const std::string suffix = std::to_string(rotation) + letter;
        block.Units.push_back(std::string(unitWord) + suffix);
        kind.Units.push_back({block.Units.back(), std::string(imageWord) + suffix, colour});
    }
    kind.Blocks.push_back(std::move(block));
}

// Blocks that all look alike, whichever way they are turned.
void AddPlainBlocks(TKindDefinition& kind, const std::string& word, std::string_view letters,
                    TUnitColour colour) {
    // One unit serves all the blocks: Blue is the single unit of BlueA, BlueB, BlueC and BlueD.
    kind.Units.push_back({word, word, colour});
    for (const char letter : letters) {
        kind.Blocks.push_back({word + letter, {word}});
    }
}

// Seven colours times four letters make 28 blocks. Plain styles need seven units for them, joined
// ones 28 times kRotationCount.
TKindDefinition DefaultKind(const TStyle& style) {
    TKindDefinition kind{wiDefault};
    for (const TPieceColour& piece : kPieceColours) {
        const std::string word(piece.Word);
        if (!style.Facts().JoinedCells) {
            AddPlainBlocks(kind, word, kPieceLetters, piece.Colour);
            continue;
        }
        for (const char letter : kPieceLetters) {
            AddJoinedBlock(kind, word + letter, word, word, letter, piece.Colour);
        }
    }
    return kind;
}

TKindDefinition CrossKind(const TStyle& style) {
    const std::string word = "Cross";
    TKindDefinition kind{wiCross};
    if (!style.Facts().JoinedCells) {
        AddPlainBlocks(kind, word, kCrossLetters, Cross);
        return kind;
    }
    // The block takes its letter from kCrossLetters, but its units and images take theirs from
    // CrossImageLetters at the same index, which therefore needs at least as many letters.
    for (size_t i = 0; i < kCrossLetters.size(); ++i) {
        AddJoinedBlock(kind, word + kCrossLetters[i], word, style.Facts().CrossImageWord,
                       style.Facts().CrossImageLetters[i], Cross);
    }
    return kind;
}

// The two sounds have different numbers, so a style's loader answers only for the one it uses: 2
// with a fuse, 6 without.
TSoundDefinition TimeBombSound(const TStyle& style) {
    if (style.BombHasFuse) {
        return {.Number = 2, .Name = "Fuse", .Loop = true, .FromStyle = true};
    }
    return {.Number = 6, .Name = "TicTacTimer", .FromStyle = true};
}

// A kind may lack any of the parts: garbage has a unit but no block, and ghost and wind have only
// a sound. The explosion sound is asked of the style only where HasOwnExplosion is set, as in
// Digital.
std::vector<TKindDefinition> KindsOf(const TStyle& style) {
    return {
        DefaultKind(style),
        CrossKind(style),
        {.Kind = wiGarbage, .Units{{"GARBAGE", "GARBAGE", Garbage}}},
        {.Kind = wiExplode,
         .Units{{"EXPLODEUNIT", "BANG", Explosion}},
         .Sound{{.Number = 1, .Name = "Explosion", .FromStyle = style.HasOwnExplosion}}},
        {.Kind = wiTimeBomb,
         .Units{{"TIMERUNIT", "Bomb", Bomb}},
         .Blocks{{"TIMERBLK", {"TIMERUNIT"}}},
         .Sound = TimeBombSound(style)},
        {.Kind = wiMine,
         .Units{{"DETECTMINEUNIT", "DetectMine", Mine}},
         .Blocks{{"MINEBLK", {"DETECTMINEUNIT"}}}},
        {.Kind = wiBall, .Units{{"BALLUnt", "BALL", Ball}}, .Blocks{{"BALLBlk", {"BALLUnt"}}}},
        {.Kind = wiAcid,
         .Units{{"DERITUNIT_RunAll", "ACIDUNIT", Acid},
                {"DERITBALL_RunAll", "ACIDBALL", Acid},
                {"ACID_UNIT", "ACID", Acid}},
         .Blocks{{"ACIDBLK", {"ACID_UNIT"}}},
         .Sound{{.Number = 5, .Name = "Acid"}}},
        {.Kind = wiGhost, .Sound{{.Number = 3, .Name = "Ghost", .Unloads = true}}},
        {.Kind = wiWind, .Sound{{.Number = 4, .Name = "Wind", .Unloads = true}}},
    };
}

class TStyleResourceLoader final : public TResourceLoader {
public:
    TStyleResourceLoader(TKindDefinition kind, const TUnitColours& colours,
                         media::TSoundManager& sounds)
        : Kind_(std::move(kind)), Colours_(colours), Sounds_(sounds) {}

    void LoadImages(TUnitList& units, TBlockList& blocks) override {
        for (const TUnitDefinition& unit : Kind_.Units) {
            units.Add(unit.Name, unit.Image, true, Colours_[static_cast<size_t>(unit.Colour)]);
        }
        // Blocks name their units, so the units are added first.
        for (const TBlockDefinition& block : Kind_.Blocks) {
            blocks.Add(block.Name, block.Units);
        }
    }

    void LoadSounds() override {
        if (Kind_.Sound) {
            Sounds_.LoadSound(Kind_.Sound->Name, Kind_.Sound->FromStyle);
        }
    }

    void UnloadSounds() override {
        // Sounds without Unloads, such as Acid, are left loaded.
        if (Kind_.Sound && Kind_.Sound->Unloads) {
            Sounds_.UnloadSound(Kind_.Sound->Name);
        }
    }

    media::TSoundInfo GetSoundInfo(int number) const override {
        // An empty result means that the number is not this kind's sound in this style.
        if (!Kind_.Sound || Kind_.Sound->Number != number) {
            return {};
        }
        return {std::string(Kind_.Sound->Name), Kind_.Sound->Loop, media::TSoundKind::Effect};
    }

private:
    TKindDefinition Kind_;
    // Held by reference, like the sound manager, so both must outlive the loader.
    const TUnitColours& Colours_;
    media::TSoundManager& Sounds_;
};

}  // namespace

void RegisterStyleLoaders(TResourceManager& manager, media::TSoundManager& sounds) {
    for (const TStyle& style : kStyleStorage) {
        for (TKindDefinition& kind : KindsOf(style)) {
            // Copied out before kind is moved into the loader.
            const TWeaponId id = kind.Kind;
            manager.Register(id, style.Id,
                             std::make_unique<TStyleResourceLoader>(
                                 std::move(kind), style.Facts().UnitColours, sounds));
        }
    }
}

}  // namespace core
