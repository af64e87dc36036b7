#pragma once

#include <optional>

#include "media/graphics/speed_bitmap.h"
#include "platform/geometry.h"

// Copies between two different bitmaps, both of 8 or both of 24 bits. The source's upper left pixel
// lands on (x, y), and its pixels of index 0, or black ones, are left out. The clip is in the
// destination's pixels. At 8 bits, glass and shade draw nothing without the destination's mix
// table.
namespace media {

void BufferTransCopy(const TSpeedBitmap& source, TSpeedBitmap& dest, int x, int y,
                     const std::optional<platform::TRect>& clipRect = {});
void BufferGlassCopy(const TSpeedBitmap& source, TSpeedBitmap& dest, int x, int y,
                     const std::optional<platform::TRect>& clipRect = {});
void BufferShadeCopy(const TSpeedBitmap& source, TSpeedBitmap& dest, int x, int y,
                     const std::optional<platform::TRect>& clipRect = {});

}  // namespace media
