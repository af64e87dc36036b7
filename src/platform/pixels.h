#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/colors.h"
#include "platform/geometry.h"

namespace platform {

// Where one colour channel lies in a 16- or 32-bit pixel.
struct TChannel {
    uint32_t Mask = 0;
    int Shift = 0;  // the number of the mask's lowest bit
    int Widen = 0;  // 8 minus the number of its bits
};

// How pixels of 1, 4, 8, 16, 24 or 32 bits stand for colours.
struct TPixelFormat {
    int BitCount = 32;
    std::span<const TRgbQuad> ColorTable;  // up to 8 bits; an index beyond it is black
    TChannel Red{.Mask = 0xFF0000, .Shift = 16};
    TChannel Green{.Mask = 0x00FF00, .Shift = 8};
    TChannel Blue{.Mask = 0x0000FF};
    uint32_t OpaqueBits = 0;  // set in every pixel that is drawn

    bool IsIndexed() const { return BitCount <= 8; }
    TRgbQuad ColorOf(uint32_t pixel) const;
    uint32_t NearestPixel(TRgbQuad color) const;
};

// Pixel `x` of a row. Pixels smaller than a byte fill it from its highest bit.
uint32_t ReadPixel(const uint8_t* row, int x, int bitCount);
void WritePixel(uint8_t* row, int x, int bitCount, uint32_t pixel);

// A picture in memory that belongs to someone else.
template <typename TByte>
struct TPixelRows {
    TByte* TopRow = nullptr;
    ptrdiff_t Stride = 0;  // bytes from a row to the one shown below it; may be negative
    TSize Size;
    TPixelFormat Format;

    TByte* Row(int y) const { return TopRow + y * Stride; }
    TRect Bounds() const { return MakeBounds({}, Size); }
    TRgbQuad ColorAt(int x, int y) const {
        return Format.ColorOf(ReadPixel(Row(y), x, Format.BitCount));
    }

    operator TPixelRows<const uint8_t>() const { return {TopRow, Stride, Size, Format}; }
};

using TPixelView = TPixelRows<const uint8_t>;
using TPixelBuffer = TPixelRows<uint8_t>;

// How the bits of a copied pixel are combined with those it lands on.
enum class TRasterOp { Copy, NotCopy, And, Or, Xor };

// What becomes of the several pixels that a shrinking copy turns into one.
enum class TStretchMode {
    ColorOnColor = 3,  // one of them is kept
    Halftone = 4,      // their colours are averaged
};

struct TCopyOptions {
    TRasterOp Rop = TRasterOp::Copy;
    TStretchMode StretchMode = TStretchMode::ColorOnColor;
};

// Stretches `from` of the source into `to`, each colour becoming the nearest that the destination
// has; an index stays as it is where both tables give it the same colour. What lies outside either
// picture is left out. The two may be the same picture.
void StretchPixels(const TPixelView& source, const TRect& from, const TPixelBuffer& dest,
                   const TRect& to, TCopyOptions options = {});

// The rectangle is cut to the picture.
void FillPixels(const TPixelBuffer& dest, const TRect& rect, uint32_t pixel);

}  // namespace platform
