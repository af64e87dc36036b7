#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/geometry.h"

namespace core {

// The two sizes in which the game is laid out and drawn.
enum class TWindowSize { Small, Large };

inline constexpr std::array kWindowSizes{TWindowSize::Small, TWindowSize::Large};

// A board, in cells.
constexpr platform::TSize kBoardCells{10, 18};

struct TWindowMetrics {
    platform::TSize Window;
    int CellSize = 0;
    std::string_view ResolutionSuffix;
    int FontHeight = 0;  // Negative: the height of the characters, in pixels.

    constexpr platform::TSize BoardSize() const {
        return {CellSize * kBoardCells.Width, CellSize * kBoardCells.Height};
    }
};

inline constexpr std::array kWindowMetrics{
    TWindowMetrics{.Window{640, 480}, .CellSize = 19, .ResolutionSuffix = "600", .FontHeight = -11},
    TWindowMetrics{.Window{800, 600}, .CellSize = 24, .ResolutionSuffix = "800", .FontHeight = -13},
};

constexpr const TWindowMetrics& WindowMetrics(TWindowSize size) {
    return kWindowMetrics.at(static_cast<std::size_t>(size));
}

}  // namespace core
