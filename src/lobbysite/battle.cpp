/*
 * Names a battle's skill level, from 0 for Rookie to 3 for Pro.
 */
#include "lobbysite/battle.h"

#include <array>

namespace lobbysite {

std::string TBattle::SkillName() const {
    constexpr std::array kNames{"Rookie", "Normal", "Expert", "Pro"};
    // An unset or negative level wraps to a huge number and fails the range test.
    const auto level = static_cast<size_t>(SkillLevel.value_or(-1));
    return level < kNames.size() ? kNames.at(level) : "";
}

}  // namespace lobbysite
