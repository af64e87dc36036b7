#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// Profiles store these numbers.
enum class TGameMode : uint8_t {
    gmEmpty,
    gmTraining,
    gmHandToHand,
    gmSelfAttack,
    gmCooperative,
    gmNetworkBattle,
};
using enum TGameMode;

constexpr bool IsLocalMode(TGameMode mode) {
    return mode == gmTraining || mode == gmHandToHand || mode == gmSelfAttack;
}

constexpr bool IsNetworkMode(TGameMode mode) {
    return mode == gmCooperative || mode == gmNetworkBattle;
}

constexpr bool IsSinglePlayerMode(TGameMode mode) {
    return mode == gmTraining || mode == gmSelfAttack;
}

constexpr std::string_view ModeName(TGameMode mode) {
    constexpr std::array<std::string_view, 6> kModeNames{
        "Empty",         "Training", "HandToHand", "Self Attack", "Cooperative Network Battle",
        "Network Battle"};
    return kModeNames.at(static_cast<size_t>(mode));
}

}  // namespace core
