/*
 * Copies a rectangle of one picture into a rectangle of another, converting the pixel format and
 * stretching where the sizes differ. StretchPixels turns away empty input, takes a snapshot when
 * both pictures share their memory, and then picks one of two routes. TranslateRows serves
 * unstretched copies from 8 bits by table lookup, while Resample maps each destination pixel back
 * to the source through two TAxis values. Both routes clip to the destination and the source, and
 * both convert pixels through a TTranslation built for the call.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/bytes.h"
#include "platform/pixels.h"

namespace platform {
namespace {

// Turns pixels of one format into those of another.
class TTranslation {
public:
    TTranslation(const TPixelFormat& from, const TPixelFormat& to) : From_(from), To_(to) {
        const uint32_t count = from.IsIndexed() ? 1U << from.BitCount : 0;
        // An indexed source has few colours, so the costly nearest-colour search runs once per
        // palette entry, 256 times for 8 bits, and not once per pixel.
        for (uint32_t index = 0; index < count; ++index) {
            Table_[index] = KeepsIndex(index) ? index : to.NearestPixel(from.ColorOf(index));
        }
    }

    uint32_t OfIndex(uint8_t index) const { return Table_[index]; }
    uint32_t Of(uint32_t pixel) const {
        return From_.IsIndexed() ? Table_[pixel] : To_.NearestPixel(From_.ColorOf(pixel));
    }

private:
    // A palette may hold one colour at several indices, and a search by colour can give back just
    // one of them. Keeping an index whose colour is equal on both sides leaves such pixels
    // unchanged.
    bool KeepsIndex(uint32_t index) const {
        return To_.IsIndexed() && index < (1U << To_.BitCount) &&
               ToColor(From_.ColorOf(index)) == ToColor(To_.ColorOf(index));
    }

    // Both formats are held by reference, so they must outlive the translation.
    const TPixelFormat& From_;
    const TPixelFormat& To_;
    std::array<uint32_t, kPaletteSize> Table_{};
};

// Maps places along one axis of the destination back to the source.
struct TAxis {
    int SourceStart;
    int SourceLength;
    int DestStart;
    int DestLength;

    int Edge(int place) const { return At(2 * int64_t{place - DestStart}); }
    int Centre(int place) const { return At(2 * int64_t{place - DestStart} + 1); }
    // Counts in half destination pixels, so that edges are even and centres odd. Stretching 2
    // source pixels over 4, the centres 1, 3, 5 and 7 times 2 / 8 give 0, 0, 1, 1. The places come
    // from inside the destination rectangle, so nothing is negative and the division rounds down.
    int At(int64_t halves) const {
        return SourceStart + static_cast<int>(halves * SourceLength / (2 * int64_t{DestLength}));
    }
};

// Works on raw pixel values of the destination's format; for an indexed destination these are
// palette indices, not colours.
uint32_t Combine(TRasterOp rop, uint32_t source, uint32_t dest) {
    switch (rop) {
        case TRasterOp::NotCopy:
            return ~source;
        case TRasterOp::And:
            return source & dest;
        case TRasterOp::Or:
            return source | dest;
        case TRasterOp::Xor:
            return source ^ dest;
        case TRasterOp::Copy:
            break;
    }
    return source;
}

// The block must hold at least one pixel, since its area is the divisor. The mean is rounded down:
// 10 and 21 give 15.
TRgbQuad AverageColor(const TPixelView& source, const TRect& block) {
    std::array<int64_t, 3> sums{};
    for (int y = block.Top; y < block.Bottom; ++y) {
        for (int x = block.Left; x < block.Right; ++x) {
            const TRgbQuad color = source.ColorAt(x, y);
            sums = {sums[0] + color.Blue, sums[1] + color.Green, sums[2] + color.Red};
        }
    }
    const auto mean = [&](int64_t sum) {
        return static_cast<uint8_t>(sum / (int64_t{block.Width()} * block.Height()));
    };
    return {mean(sums[0]), mean(sums[1]), mean(sums[2])};
}

// The copy that every frame of a game makes: from 8 bits, pixel for pixel.
template <typename TDestPixel>
void TranslateRows(const TPixelView& source, TPoint shift, const TPixelBuffer& dest,
                   const TRect& to) {
    // The memcpy below stores a pixel in the machine's own byte order, which puts the low byte
    // first only on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    const TTranslation translation(source.Format, dest.Format);
    // The shift leads from source to destination places. With 20, destination column 30 reads
    // source column 10, and a source 64 wide can fill columns 20 to 83.
    const TRect area =
        IntersectRect(IntersectRect(to, dest.Bounds()), source.Bounds().Offset(shift));
    for (int y = area.Top; y < area.Bottom; ++y) {
        const uint8_t* in = source.Row(y - shift.Y) + (area.Left - shift.X);
        uint8_t* out = dest.Row(y) + area.Left * sizeof(TDestPixel);
        for (int x = 0, width = area.Width(); x < width; ++x) {
            const auto pixel = static_cast<TDestPixel>(translation.OfIndex(in[x]));
            std::memcpy(out + x * sizeof(pixel), &pixel, sizeof(pixel));
        }
    }
}

void Resample(const TPixelView& source, const TRect& from, const TPixelBuffer& dest,
              const TRect& to, TCopyOptions options) {
    const TTranslation translation(source.Format, dest.Format);
    const TAxis across{from.Left, from.Width(), to.Left, to.Width()};
    const TAxis down{from.Top, from.Height(), to.Top, to.Height()};
    const auto sample = [&](int x, int y, const TRect& centre) {
        if (options.StretchMode == TStretchMode::Halftone) {
            const TRect covered{across.Edge(x), down.Edge(y), across.Edge(x + 1), down.Edge(y + 1)};
            // When enlarging, both edges can fall on the same source pixel and cover nothing;
            // adding the centre keeps the block from being empty. Clipping leaves out places
            // beyond the source.
            const TRect block = IntersectRect(UnionRectBounds(covered, centre), source.Bounds());
            return dest.Format.NearestPixel(AverageColor(source, block));
        }
        return translation.Of(
            ReadPixel(source.Row(centre.Top), centre.Left, source.Format.BitCount));
    };

    const TRect area = IntersectRect(to, dest.Bounds());
    const int bitCount = dest.Format.BitCount;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TRect centre = MakeBounds(across.Centre(x), down.Centre(y), 1, 1);
            // Where `from` reaches beyond the source, the destination pixel keeps its value.
            if (IntersectRect(centre, source.Bounds()).HasArea()) {
                const uint32_t pixel =
                    Combine(options.Rop, sample(x, y, centre), ReadPixel(dest.Row(y), x, bitCount));
                // The opaque bits are set after the raster operation, because Xor of two set bits
                // would clear them.
                WritePixel(dest.Row(y), x, bitCount, pixel | dest.Format.OpaqueBits);
            }
        }
    }
}

// The bytes of a picture that has pixels, in the order of their addresses.
TByteView Memory(const TPixelView& picture) {
    // With a negative stride the last row has the lowest address: at -8 and 3 rows, it starts 16
    // bytes before the top row.
    const uint8_t* first = picture.Row(picture.Stride < 0 ? picture.Size.Height - 1 : 0);
    return {first, static_cast<size_t>(std::abs(picture.Stride) * picture.Size.Height)};
}

}  // namespace

void StretchPixels(const TPixelView& source, const TRect& from, const TPixelBuffer& dest,
                   const TRect& to, TCopyOptions options) {
    if (!from.HasArea() || !to.HasArea() || !source.Bounds().HasArea() ||
        !dest.Bounds().HasArea()) {
        return;
    }
    // Within one picture, writing would change source pixels that are yet to be read: a move to
    // the right by one would smear the first pixel along the row. The source is therefore copied
    // first, and the nested call finds different addresses and goes on.
    if (const TByteView memory = Memory(source); memory.data() == Memory(dest).data()) {
        const TBytes snapshot(memory.begin(), memory.end());
        TPixelView copy = source;
        // TopRow keeps its distance from the lowest address, which is not 0 when the stride is
        // negative.
        copy.TopRow = snapshot.data() + (source.TopRow - memory.data());
        StretchPixels(copy, from, dest, to, options);
        return;
    }

    // At equal sizes each destination pixel covers one source pixel, so the stretch mode need not
    // be looked at.
    const bool plain = source.Format.BitCount == 8 && RectSize(from) == RectSize(to) &&
                       options.Rop == TRasterOp::Copy;
    if (plain && dest.Format.BitCount == 8) {
        TranslateRows<uint8_t>(source, to.TopLeft() - from.TopLeft(), dest, to);
    } else if (plain && dest.Format.BitCount == 32) {
        TranslateRows<uint32_t>(source, to.TopLeft() - from.TopLeft(), dest, to);
    } else {
        Resample(source, from, dest, to, options);
    }
}

}  // namespace platform
