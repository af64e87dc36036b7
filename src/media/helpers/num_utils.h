#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace media {

// The two shifts that bring a colour channel of this mask to 8 bits. The mask must not be 0.
int RightShiftCount(uint32_t mask);
int LeftShiftCount(uint32_t mask);

constexpr int64_t RoundToMultiple(int64_t value, int step) {
    return (value + step / 2) / step * step;
}

// The greatest common divisor of two positive numbers.
int mcd(int a, int b);

// The number of cells that a stretch of `extent` pixels can touch.
constexpr int CellSpan(int extent, int cellSize) {
    return extent / cellSize + (extent % cellSize != 0 ? 2 : 1);
}

constexpr platform::TPoint CellSpan(platform::TPoint extent, int cellSize) {
    return {CellSpan(extent.X, cellSize), CellSpan(extent.Y, cellSize)};
}

}  // namespace media
