#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {

enum class TStyleId { Mystic, EatMe, Classic, Digital };

inline constexpr std::array kStyleIds{TStyleId::Mystic, TStyleId::EatMe, TStyleId::Classic,
                                      TStyleId::Digital};

// The entries of a unit colour table.
enum class TUnitColour {
    Blue,
    Cyan,
    Gray,
    Green,
    Magenta,
    Red,
    Yellow,
    Cross,
    Garbage,
    Mine,
    Explosion,
    Bomb,
    Ball,
    Acid,
};

// The palette index that stands for each kind of unit on the mini-boards, by TUnitColour.
using TUnitColours = std::array<std::uint8_t, 14>;

// The last letters of the names of a cross's blocks.
constexpr std::string_view kCrossLetters = "BCEFHIKL";

// The ornaments of the left and the right panel, in the styles whose layout has a place for them.
inline constexpr std::array<std::string_view, 2> kBullHeads{"LBullHead", "RBullHead"};

// What the game and the baker of a style's library must agree on.
struct TStyleFacts {
    std::string_view Name;  // With the resolution suffix, it starts every styled resource name.
    std::string_view StyleModuleName;
    std::string_view SoundModuleName;
    std::string_view FontName;
    TUnitColours UnitColours;

    // Each block of a piece has a picture of its own in each rotation. Those of a cross are named
    // by the word, the rotation and a letter.
    bool JoinedCells = false;
    std::string_view CrossImageWord = "Cross";
    std::string_view CrossImageLetters = kCrossLetters;
};

inline constexpr std::array kStyleFacts{
    TStyleFacts{.Name = "Mystic",
                .StyleModuleName = "MYSTIC.DLL",
                .SoundModuleName = "MYSTICSnd.DLL",
                .FontName = "Times New Roman",
                .UnitColours{133, 134, 16, 151, 109, 207, 40, 31, 211, 202, 59, 69, 32, 146},
                .JoinedCells = true},
    TStyleFacts{.Name = "Eatme",
                .StyleModuleName = "EATME.DLL",
                .SoundModuleName = "EATMESnd.DLL",
                .FontName = "Arial",
                .UnitColours{134, 48, 21, 191, 75, 39, 63, 183, 52, 69, 37, 86, 95, 195},
                .JoinedCells = true,
                .CrossImageWord = "N",
                .CrossImageLetters = "ADEFHIJM"},
    TStyleFacts{.Name = "Classic",
                .StyleModuleName = "CLASSIC.DLL",
                .SoundModuleName = "CLASSICSnd.DLL",
                .FontName = "Arial",
                .UnitColours{55, 46, 239, 67, 50, 33, 22, 31, 146, 25, 40, 27, 30, 64}},
    TStyleFacts{.Name = "Digital",
                .StyleModuleName = "Digital.DLL",
                .SoundModuleName = "DigitalSnd.DLL",
                .FontName = "Arial",
                .UnitColours{95, 57, 18, 64, 83, 36, 92, 209, 29, 91, 35, 97, 25, 157}},
};

constexpr const TStyleFacts& StyleFacts(TStyleId style) {
    return kStyleFacts.at(static_cast<std::size_t>(style));
}

}  // namespace core
