/*
 * Three entry points pass their draw mode and fault text to BufferCopy, which checks the depths,
 * describes the whole source as a pixel block and lets CopyBlock do the cutting and drawing.
 */
#include "media/graphics/buffer_draw.h"

#include <string_view>

#include "media/graphics/block_copy.h"
#include "platform/errors.h"

namespace media {
namespace {

void BufferCopy(TDrawMode mode, std::string_view depthFault, const TSpeedBitmap& source,
                TSpeedBitmap& dest, platform::TPoint at,
                const std::optional<platform::TRect>& clipRect) {
    const int bitCount = source.BitCount();
    // CopyBlock takes the pixel size from the destination alone and treats whatever is not one
    // byte wide as 24 bits. A source of another depth would be read with the wrong step, and two
    // 16-bit bitmaps would get the wrong loop.
    platform::Assert(bitCount == dest.BitCount() && (bitCount == 8 || bitCount == 24), depthFault,
                     "BufferDraw");
    CopyBlock({source.PixelAddr(0, 0), source.Stride(), RectSize(source.ClientRect())}, mode, at,
              clipRect.value_or(dest.ClientRect()), dest);
}

}  // namespace

void BufferTransCopy(const TSpeedBitmap& source, TSpeedBitmap& dest, int x, int y,
                     const std::optional<platform::TRect>& clipRect) {
    BufferCopy(TDrawMode::Plain, "Invalid bits per pixel in BufferDraw.BufferTransCopy!!", source,
               dest, {x, y}, clipRect);
}

void BufferGlassCopy(const TSpeedBitmap& source, TSpeedBitmap& dest, int x, int y,
                     const std::optional<platform::TRect>& clipRect) {
    BufferCopy(TDrawMode::Glassed, "Invalid bits per pixel in BufferDraw.BufferGlassCopy!!", source,
               dest, {x, y}, clipRect);
}

void BufferShadeCopy(const TSpeedBitmap& source, TSpeedBitmap& dest, int x, int y,
                     const std::optional<platform::TRect>& clipRect) {
    BufferCopy(TDrawMode::Shaded, "Invalid bits per pixel in BufferDraw.BufferShadeCopy!!", source,
               dest, {x, y}, clipRect);
}

}  // namespace media
