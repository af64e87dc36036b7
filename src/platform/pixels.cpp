/*
 * Translates between raw pixel values and colours, and reads, writes and fills pixels in rows of
 * any supported depth. ReadPixel and WritePixel do not check `x`; FillPixels clips before it calls
 * them.
 */
#include "platform/pixels.h"

#include <algorithm>
#include <cstring>

#include "platform/palette.h"

namespace platform {
namespace {

uint8_t ExtractChannel(uint32_t pixel, const TChannel& channel) {
    // For a mask of 0x7E0, Shift 5 and Widen 2, the pixel 0x7E0 gives 63, widened to 252. A
    // negative Widen drops the extra bits of a channel wider than 8.
    const uint32_t value = (pixel & channel.Mask) >> channel.Shift;
    return static_cast<uint8_t>(channel.Widen >= 0 ? value << channel.Widen
                                                   : value >> -channel.Widen);
}

uint32_t InsertChannel(uint32_t value, const TChannel& channel) {
    // The reverse way: 255 >> 2 is 63, which moves up to 0x7E0.
    const uint32_t narrowed = channel.Widen >= 0 ? value >> channel.Widen : value << -channel.Widen;
    return (narrowed << channel.Shift) & channel.Mask;
}

// How far a pixel smaller than a byte lies above its byte's lowest bit.
int SubByteShift(int x, int bitCount) {
    // With 4 bits, pixel 5 gives 8 - 4 - 20 % 8 = 0, the low half of its byte; pixel 4 gives 4,
    // the high half.
    return 8 - bitCount - x * bitCount % 8;
}

}  // namespace

TRgbQuad TPixelFormat::ColorOf(uint32_t pixel) const {
    if (IsIndexed()) {
        return pixel < ColorTable.size() ? ColorTable[pixel] : TRgbQuad{};
    }
    return {.Blue = ExtractChannel(pixel, Blue),
            .Green = ExtractChannel(pixel, Green),
            .Red = ExtractChannel(pixel, Red)};
}

uint32_t TPixelFormat::NearestPixel(TRgbQuad color) const {
    if (IsIndexed()) {
        // The table may be longer than the pixels can address. At 4 bits only its first 16 entries
        // are searched, so the index fits.
        return NearestIndex(ColorTable.first(std::min(ColorTable.size(), size_t{1} << BitCount)),
                            color);
    }
    return InsertChannel(color.Red, Red) | InsertChannel(color.Green, Green) |
           InsertChannel(color.Blue, Blue) | OpaqueBits;
}

uint32_t ReadPixel(const uint8_t* row, int x, int bitCount) {
    // The product is formed in 64 bits, so a large `x` does not overflow.
    const uint8_t* bytes = row + int64_t{x} * bitCount / 8;
    if (bitCount < 8) {
        return (*bytes >> SubByteShift(x, bitCount)) & ((1 << bitCount) - 1);
    }
    uint32_t pixel = 0;
    for (int index = 0; index < bitCount / 8; ++index) {
        // The lowest byte comes first: 0x11, 0x22, 0x33 make 0x332211.
        pixel |= uint32_t{bytes[index]} << (8 * index);
    }
    return pixel;
}

void WritePixel(uint8_t* row, int x, int bitCount, uint32_t pixel) {
    uint8_t* bytes = row + int64_t{x} * bitCount / 8;
    if (bitCount < 8) {
        const int shift = SubByteShift(x, bitCount);
        // The mask covers this pixel's bits alone, so its neighbours in the byte survive.
        const uint32_t mask = ((1U << bitCount) - 1) << shift;
        *bytes = static_cast<uint8_t>((*bytes & ~mask) | ((pixel << shift) & mask));
        return;
    }
    for (int index = 0; index < bitCount / 8; ++index) {
        bytes[index] = static_cast<uint8_t>(pixel >> (8 * index));
    }
}

void FillPixels(const TPixelBuffer& dest, const TRect& rect, uint32_t pixel) {
    // Without overlap the area is all zeros and neither loop runs.
    const TRect area = IntersectRect(rect, dest.Bounds());
    for (int y = area.Top; y < area.Bottom; ++y) {
        if (dest.Format.BitCount == 8) {
            std::memset(dest.Row(y) + area.Left, static_cast<uint8_t>(pixel), area.Width());
            continue;
        }
        for (int x = area.Left; x < area.Right; ++x) {
            WritePixel(dest.Row(y), x, dest.Format.BitCount, pixel);
        }
    }
}

}  // namespace platform
