// Seeded games under a storm of attacks. SOAK_SEEDS=first-last plays another range of seeds.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "core/weapons/weapon_config.h"
#include "tests/support/core/scripted_player.h"
#include "tests/support/core/test_board.h"

namespace tests {
namespace {

using namespace core;

// Ends a game whose player is still alive, so every seed finishes.
constexpr int kTicksPerGame = 2500;
constexpr int kLives = 4;

// Throws instead of using a test assertion, so that a fault leaves the game at once and PlaySeeds
// can name the seed and the tick.
void Check(bool sound, const std::string& fault) {
    if (!sound) {
        throw platform::EError(fault);
    }
}

// Everything about a game that is left to chance. It draws the same on every computer.
class TStorm {
public:
    // The unsigned product wraps around, which spreads neighbouring seeds far apart: 1 becomes
    // -1640531535 and 2 becomes 1013904226.
    explicit TStorm(int32_t seed) : Random_(static_cast<int32_t>(seed * 2654435761U)) {}

    // All chance in a game comes from this one sequence, so an added, removed or reordered draw
    // changes everything after it for a given seed.
    int Draw(int range) { return Random_.Random(range); }
    bool OneIn(int range) { return Draw(range) == 0; }

    TTestBoardOptions NextBoard() {
        // Braces evaluate their members from left to right, so the seed is read after the three
        // draws.
        return {.Style = kStyleIds.at(Draw(kStyleIds.size())),
                .Size = kWindowSizes.at(Draw(kWindowSizes.size())),
                .Level = static_cast<TSkill>(Draw(kSkillCount)),
                .Seed = Random_.Seed()};
    }

    // Every other attack is one that leaves smart cells, since those meet each other on the board.
    TAttack NextAttack() {
        constexpr std::array kLasting{wiAcid, wiAcid, wiAcid, wiTimeBomb, wiMine, wiBall};
        const TWeaponClass& weaponClass =
            *GetWeaponClass(OneIn(2) ? kLasting.at(Draw(kLasting.size())) : Draw(kWeaponIdCount));
        // Some classes are no weapons and cannot be used as one. A defended acid attack takes
        // their place.
        if (!weaponClass.IsWeapon()) {
            return {.WeaponId = wiAcid, .Defended = true, .OneShot = true};
        }
        TWeaponConfig config(weaponClass);
        if (weaponClass.HasWeaponProperties()) {
            // Levels count from 1, so with three of them this gives 1 to 3.
            config.SetLevel(1 + Draw(static_cast<int>(weaponClass.Properties.Levels.size())));
        }
        TAttack attack = config.Use();
        // The second draw is made only for a weapon that has a defense.
        attack.Defended = weaponClass.HasDefense() && OneIn(2);
        return attack;
    }

private:
    media::TRandomGenerator Random_;
};

// Plays one board: mostly well, sometimes at random, and in some games without ever dropping.
class TStormPlayer {
public:
    TStormPlayer(TTestBoard& board, TStorm& storm) : Board_(board), Storm_(storm) {
        Board_.Manager.SetLives(kLives);
        // The board keeps a pointer to this object, so the player must not be copied or moved. The
        // first event that reaches the board's player pauses the board and makes Alive false.
        Board_.Player.OnEvent = [this](const THandlerEvent&) { Board_.Press(evPause); };
    }

    bool Alive() const { return Board_.Player.Events.empty(); }

    void MaybeAttack() {
        if (Storm_.OneIn(Calm_)) {
            Board_.Frame.Send({evAttack, Storm_.NextAttack()});
        }
    }

    // A busy computer runs the two timers of a board in any proportion.
    void PlayTick(int tick) {
        PressKey();
        // With a haste of 1 each tick advances the clock by the frame's interval. With 6 that
        // happens on one tick in six, and the other five call the board's own Tick.
        if (tick % Haste_ == 0) {
            Board_.Time.Advance(TWarFrame::kTickInterval);
        } else {
            Board_.Tick();
        }
    }

private:
    void PressKey() {
        constexpr std::array kKeys{evRotate,   evMoveLeft,  evMoveRight,
                                   evMoveLeft, evMoveRight, evDrop};
        const auto command =
            Storm_.OneIn(Care_) ? kKeys.at(Storm_.Draw(kKeys.size())) : Script_.NextCommand();
        // The script may have no command to give. A patience of 1 lets each drop through, since a
        // draw from a range of 1 is 0, while 100 lets through about one in a hundred.
        if (command && (command != evDrop || Storm_.OneIn(Patience_))) {
            Board_.Press(*command);
        }
    }

    TTestBoard& Board_;
    TStorm& Storm_;
    TScriptedPlayer Script_{Board_.Arena};
    // These are drawn in the order of declaration and need Storm_ set before them. Calm_ becomes
    // 10, 20, 40 or 80, and Care_ a power of two from 2 to 128, so some players press a random key
    // half the time and others hardly ever.
    int Calm_ = 10 << Storm_.Draw(4);
    int Care_ = 2 << Storm_.Draw(7);
    int Patience_ = Storm_.OneIn(3) ? 100 : 1;
    int Haste_ = Storm_.OneIn(2) ? 1 : 6;
};

void CheckBoard(TTestBoard& board, TStorm& storm) {
    const std::string fault = BoardFault(board.Arena);
    Check(fault.empty(), fault);
    const TWizardPiece* piece = board.Arena.Piece();
    // A piece may overlap filled cells only when the board has overflowed.
    Check(piece == nullptr || piece->FitsAt(piece->Cell()) ||
              board.Manager.State() == TManagerState::Overflow,
          "the piece does not fit where it is");
    // The full repaint is compared on about one call in 25, but the draw is made each time.
    Check(!storm.OneIn(25) || board.PanelIsUpToDate(), "the panel differs from a full repaint");
    board.Dispatcher.Flush();
    if (storm.OneIn(200)) {
        // Hides the frame from the panel or shows it again, so that boards are played in both
        // states.
        board.Panel.SetWarFrame(board.Frame.Visible() ? nullptr : &board.Frame);
    }
}

// What must be equal on a board and its mirror. Style and size are left out because they differ on
// purpose. The piece type is given as an index, since each board has its own resources, and the
// seed reveals a drift in chance before it shows in the cells.
auto Outlook(TTestBoard& board) {
    const TWizardPiece* piece = board.Arena.Piece();
    const auto pieceOutlook =
        piece == nullptr
            ? std::tuple(platform::TPoint{}, -1, -1, false)
            : std::tuple(piece->Position(), piece->Rotation(),
                         board.Resources.PieceTypeList.IndexOfObject(piece->PieceType()),
                         piece->Visible());
    return std::tuple(BottomRows(board.Arena), pieceOutlook, board.Frame.Generator().Seed(),
                      board.Manager.State(), board.Manager.LivesLost(), board.Frame.UpsideDown(),
                      board.Frame.DrawMode());
}

// The events travel as their records, and the mirror lives by them alone.
void Replay(TTestBoard& board, TTestBoard& mirror) {
    platform::TByteWriter stream;
    // Takes the events and leaves the pipe empty, so none is replayed twice on the next tick.
    for (const THandlerEvent& event : std::exchange(board.Pipe.Events, {})) {
        if (IsStreamed(event.Id)) {
            WriteEvent(stream, event);
        }
    }
    for (platform::TByteReader reader(stream.Bytes()); !reader.AtEnd();) {
        const THandlerEvent event = ReadEvent(reader).value();
        Check(event.Id != evAttack || IsGenuineAttack(event.Attack()), "a true attack is refused");
        // The tick of the sender is turned into the one that drives a mirror. Other events pass as
        // they were read.
        mirror.Frame.Send(event.Id == evStreamTick ? THandlerEvent{evMirrorTick} : event);
    }
}

TTestBoardOptions MirrorOf(TTestBoardOptions options, TStorm& storm) {
    // Adding 1 to n - 1 never comes back to the same style. If there were four, style 2 would give
    // 3, 4 or 5, which wrap to 3, 0 and 1.
    const auto style = static_cast<size_t>(options.Style) + 1 + storm.Draw(kStyleIds.size() - 1);
    options.Style = kStyleIds.at(style % kStyleIds.size());
    options.Size = options.Size == TWindowSize::Large ? TWindowSize::Small : TWindowSize::Large;
    options.Kind = TFrameKind::Mirror;
    return options;
}

struct TFakeMiniBoard final : TMiniBoard {
    void ShowCells(const TMiniBoardColours& colours) override { Colours = colours; }

    bool Shows(const TArena& arena) const {
        // Colours differ between styles, so only filled against empty is compared.
        return std::ranges::equal(Colours.Values, arena.Cells().Values,
                                  [](bool coloured, bool filled) { return coloured == filled; });
    }

    TMiniBoardColours Colours;
};

void PlayNetworkGame(TStorm& storm, int& tick) {
    TTestBoardOptions options = storm.NextBoard();
    options.NetworkBattle = true;
    TTestBoard board(options);
    // Declared before the mirror, whose view holds a pointer to it, so that it is destroyed after
    // the mirror.
    TFakeMiniBoard miniBoard;
    TTestBoard mirror(MirrorOf(options, storm));
    // TStormPlayer sets the lives of its own board only. The mirror needs the same number or the
    // two would part.
    mirror.Manager.SetLives(kLives);
    mirror.Panel.SetWarFrame(nullptr);
    mirror.Arena.View().SetMiniBoard(&miniBoard);
    TStormPlayer player(board, storm);
    // Attacks go in when the board drains them, not between ticks as in PlayLocalGame.
    board.OnDrainAttacks = [&] { player.MaybeAttack(); };
    for (; tick < kTicksPerGame && player.Alive(); ++tick) {
        player.PlayTick(tick);
        Replay(board, mirror);
        Check(Outlook(board) == Outlook(mirror), "the mirror has drifted");
        Check(miniBoard.Shows(mirror.Arena), "the mini-board is out of date");
        CheckBoard(board, storm);
        CheckBoard(mirror, storm);
    }
}

// What only local games have: pauses, and attacks that a landing fires at its own board.
void PlayLocalGame(TStorm& storm, int& tick) {
    TTestBoard board(storm.NextBoard());
    TStormPlayer player(board, storm);
    board.Scorer.OnEvent = [&](const THandlerEvent& event) {
        if (event.Id == evRowsRemoved) {
            // Runs inside the landing that removed the rows, so the board is attacked while it is
            // still handling its own event.
            board.Attack(wiGarbage, 2);
        }
    };
    for (; tick < kTicksPerGame && player.Alive(); ++tick) {
        player.MaybeAttack();
        if (storm.OneIn(100)) {
            board.Press(evPause);
            // An attack and a tick during the pause test that a stopped board copes with both
            // before it resumes.
            player.MaybeAttack();
            player.PlayTick(tick);
            board.Press(evResume);
        }
        player.PlayTick(tick);
        CheckBoard(board, storm);
    }
}

void PlaySeeds(void (*play)(TStorm&, int&)) {
    int first = 1;
    int last = 25;
    if (const char* range = std::getenv("SOAK_SEEDS")) {
        // Both numbers must be read. Otherwise the assertion leaves the function before any seed
        // is played.
        ASSERT_EQ(std::sscanf(range, "%d-%d", &first, &last), 2) << "SOAK_SEEDS=first-last";
    }
    int64_t ticks = 0;
    for (int seed = first; seed <= last; ++seed) {
        TStorm storm(seed);
        // Kept outside the try block and passed by reference, so the handler knows how far the
        // game got. The remaining seeds are still played after a failure.
        int tick = 0;
        try {
            play(storm, tick);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Seed " << seed << ", tick " << tick << ": " << error.what();
        }
        ticks += tick;
    }
    std::cout << "Seeds " << first << " to " << last << ": " << ticks << " ticks\n";
}

TEST(Soak, AMirrorNeverDriftsFromItsBoard) {
    PlaySeeds(PlayNetworkGame);
}

TEST(Soak, ALocalBoardSurvivesPausesAndItsOwnAttacks) {
    PlaySeeds(PlayLocalGame);
}

}  // namespace
}  // namespace tests
