/*
 * Cuts the target rectangle to the clip and the bitmap, shifts the start in the source by the same
 * amount, and hands the rest to one blit loop picked by mode and depth. The 8-bit glass and shade
 * loops also get the destination's mix table, which may be null.
 */
#include "media/graphics/block_copy.h"

#include "media/graphics/blit.h"

namespace media {

void CopyBlock(const TPixelBlock& block, TDrawMode mode, platform::TPoint at,
               const platform::TRect& clipRect, TSpeedBitmap& dest) {
    const platform::TRect area =
        IntersectRect(MakeBounds(at, block.Size), IntersectRect(clipRect, dest.ClientRect()));
    if (!area.HasArea()) {
        return;
    }
    const int pixelSize = dest.BytesPerPixel();
    // A block placed at X = -3 with the area starting at 0 gives area.Left - at.X = 3, so reading
    // starts three pixels into the row.
    const uint8_t* from =
        block.TopRow + (area.Top - at.Y) * block.Stride + (area.Left - at.X) * pixelSize;
    const auto run = [&](auto loop, int width, auto... table) {
        loop(from, dest.PixelAddr(area.Left, area.Top), width, area.Height(), block.Stride,
             dest.Stride(), table...);
    };
    const bool indexed = pixelSize == 1;
    const int width = area.Width();
    switch (mode) {
        case TDrawMode::Plain:
            return run(indexed ? BlitTransparent8 : BlitTransparent24, width);
        case TDrawMode::Solid:
            // This loop counts bytes, so 10 pixels of 24 bits make a width of 30.
            return run(BlitCopy8, width * pixelSize);
        case TDrawMode::Glassed:
            return indexed ? run(BlitGlass8, width, MixTableOf(dest)) : run(BlitGlass24, width);
        case TDrawMode::Shaded:
            return indexed ? run(BlitShade8, width, MixTableOf(dest)) : run(BlitShade24, width);
    }
}

const uint8_t* MixTableOf(const TSpeedBitmap& bitmap) {
    const TFxPalette* palette = bitmap.Palette();
    return palette != nullptr && palette->MixTable() ? palette->MixTable()->data() : nullptr;
}

}  // namespace media
