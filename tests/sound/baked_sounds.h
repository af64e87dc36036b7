/*
 * Lists pairs of sound library and sound name as compile-time data, for tests to walk through. The
 * views point at string literals, so the table owns nothing and stays valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>

namespace tests {

// Only both fields together identify a sound: "TicTacTimer" occurs in three libraries and
// "Explosion" in two.
struct TBakedSound {
    std::string_view Library;
    std::string_view Name;
};

// Every sound that the game's sound libraries hold.
constexpr std::array kBakedSounds{
    TBakedSound{"MGravokSnd.Dll", "LineCompleted"},
    TBakedSound{"MGravokSnd.Dll", "PieceDroped"},
    TBakedSound{"MGravokSnd.Dll", "ExceptionalEvent"},
    TBakedSound{"MGravokSnd.Dll", "Explosion"},
    TBakedSound{"MGravokSnd.Dll", "Ghost"},
    TBakedSound{"MGravokSnd.Dll", "Wind"},
    TBakedSound{"MGravokSnd.Dll", "Acid"},
    TBakedSound{"MYSTICSnd.DLL", "MysticBackSound"},
    TBakedSound{"MYSTICSnd.DLL", "Fuse"},
    TBakedSound{"EATMESnd.DLL", "TicTacTimer"},
    TBakedSound{"CLASSICSnd.DLL", "ClassicBackSound"},
    TBakedSound{"CLASSICSnd.DLL", "TicTacTimer"},
    TBakedSound{"DigitalSnd.DLL", "DigitalBackSound"},
    TBakedSound{"DigitalSnd.DLL", "TicTacTimer"},
    TBakedSound{"DigitalSnd.DLL", "Explosion"},
};

}  // namespace tests
