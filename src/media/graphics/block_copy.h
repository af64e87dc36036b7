#pragma once

#include <cstddef>
#include <cstdint>

#include "media/graphics/draw_mode.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/geometry.h"

namespace media {

// Rows of pixels of the same depth as the bitmap that they are copied into.
struct TPixelBlock {
    const uint8_t* TopRow;
    ptrdiff_t Stride;
    platform::TSize Size;
};

// What sprites and buffer copies share: puts the block's upper left pixel on `at` of a bitmap of 8
// or 24 bits, cut to the clip and to the bitmap, with the block loop of the mode.
void CopyBlock(const TPixelBlock& block, TDrawMode mode, platform::TPoint at,
               const platform::TRect& clipRect, TSpeedBitmap& dest);

// Null when the bitmap has no palette, or its palette has no table.
const uint8_t* MixTableOf(const TSpeedBitmap& bitmap);

}  // namespace media
