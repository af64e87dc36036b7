#pragma once

#include <string>
#include <vector>

#include "platform/pixels.h"

namespace tests {

// An 8-bit picture as text, from the top row down: '.' for index 0, digits for 1 to 9, '#' above.
using TPictureRows = std::vector<std::string>;

inline TPictureRows ReadPicture(const platform::TPixelView& pixels) {
    TPictureRows rows(pixels.Size.Height);
    for (int y = 0; y < pixels.Size.Height; ++y) {
        for (int x = 0; x < pixels.Size.Width; ++x) {
            const uint8_t index = pixels.Row(y)[x];
            rows[y] += index > 9 ? '#' : ".123456789"[index];
        }
    }
    return rows;
}

inline void PaintPicture(const platform::TPixelBuffer& pixels, const TPictureRows& rows) {
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            pixels.Row(y)[x] = rows[y][x] == '.' ? 0 : rows[y][x] - '0';
        }
    }
}

}  // namespace tests
