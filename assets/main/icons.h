/*
 * Pairs resource names with the drawings they are baked from, and declares the steps that add the
 * icons and the waiting animation to a library. The tables hold string views over literals, so
 * they are ready at compile time and own no memory.
 */
#pragma once

#include <array>
#include <string_view>

#include "assets/main/artwork.h"
#include "assets/packing/library_writer.h"

namespace assets {

// Name and Drawing need not agree: TimeZapper is drawn from "arsenal/bomb_timer". A changed Name
// therefore renames resources, while a changed Drawing alters only the picture.
struct TIconSource {
    std::string_view Name;
    std::string_view Drawing;
};

// A weapon or defense has the two resources Name + "Icon" and Name + "Bmp".
inline constexpr auto kWeaponIcons = std::to_array<TIconSource>({
    {"TimeBomb", "arsenal/time_bomb"},
    {"Mutant", "arsenal/mutant"},
    {"Ball", "arsenal/ball"},
    {"Wind", "arsenal/wind"},
    {"Ghost", "arsenal/ghost"},
    {"Speed", "arsenal/speed"},
    {"Mine", "arsenal/mine"},
    {"Cross", "arsenal/cross"},
    {"Garbage", "arsenal/garbage"},
    {"Rotate", "arsenal/rotate"},
    {"Invert", "arsenal/invert"},
});

inline constexpr auto kDefenseIcons = std::to_array<TIconSource>({
    {"TimeZapper", "arsenal/bomb_timer"},
    {"AntiMutant", "arsenal/slow_mutant"},
    {"Acid", "arsenal/acid"},
    {"WindShelter", "arsenal/wind_shelter"},
    {"Ghostbuster", "arsenal/ghostbuster"},
    {"SlowSpeed", "arsenal/slow_speed"},
    {"ZapperMine", "arsenal/mine_locator"},
    {"SpinKiller", "arsenal/spin_killer"},
    {"Giroscopio", "arsenal/giroscope"},
});

void AddArsenalIcons(TLibraryWriter& library, const TArtwork& artwork);
void AddInterfaceIcons(TLibraryWriter& library, const TArtwork& artwork);

// "Wait0" to "Wait11": a comet of blocks circles the globe.
void AddWaitAnimation(TLibraryWriter& library, const TArtwork& artwork);

}  // namespace assets
