#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/events/handler_event.h"
#include "core/settings/game_mode.h"
#include "core/settings/skill.h"
#include "platform/keyboard.h"

namespace core {

struct TKeyBindingInfo {
    platform::TVirtualKey Key = platform::vkNone;
    TEventId Command = evNull;

    friend bool operator==(const TKeyBindingInfo&, const TKeyBindingInfo&) = default;
};

// Rotate, move left, move right, drop.
using TKeySet = std::array<TKeyBindingInfo, 4>;

constexpr size_t kPrimaryKeys = 0;    // a single player, and the right one of two
constexpr size_t kSecondaryKeys = 1;  // the left one of two

constexpr std::array<TKeySet, 2> kDefaultKeys{
    TKeySet{{{platform::vkUp, evRotate},
             {platform::vkLeft, evMoveLeft},
             {platform::vkRight, evMoveRight},
             {platform::vkDown, evDrop}}},
    TKeySet{{{'K', evRotate}, {'J', evMoveLeft}, {'L', evMoveRight}, {platform::vkSpace, evDrop}}},
};

// Who becomes the target after each weapon fired in a network battle. Profiles store the numbers.
enum class TTargetingStrategy : int32_t { Manual, Cycle, Random, Strongest, Weakest };

struct TPlayerConfigInfo {
    std::string Name;
    std::string Password;
    int32_t Money = 265;
    int32_t Score = 0;
    int32_t SumOfPlaces = 0;   // of all network battles, first place counting 0
    int32_t SumOfPlayers = 0;  // of the same battles

    // The sums stop at the largest number that a profile can hold.
    void AddMoney(int32_t amount);
    void AddBattle(int place, int players);

    friend bool operator==(const TPlayerConfigInfo&, const TPlayerConfigInfo&) = default;
};

struct TGeneralConfigInfo {
    std::string StyleName = "Mystic";
    std::array<TKeySet, 2> Keys = kDefaultKeys;
    TGameMode DefaultMode = gmEmpty;
    bool Music = true;
    bool SoundFX = true;
    bool EnableDefenses = true;
    TSkill Skill = TSkill::Normal;
    TTargetingStrategy TargetingStrategy = TTargetingStrategy::Manual;
    bool TrackHighScores = true;
    TPlayerConfigInfo Player;

    friend bool operator==(const TGeneralConfigInfo&, const TGeneralConfigInfo&) = default;
};

}  // namespace core
