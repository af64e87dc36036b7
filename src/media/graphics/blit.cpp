/*
 * Copies and mixes blocks of 8-bit and 24-bit pixels. The block functions, apart from
 * BlitFlipRows, hand ForEachRow a loop for one row; the row loops for transparency, shade and
 * glass pass over transparent source pixels and write the others by copying or by a rule. Nothing
 * is clipped to the size of a bitmap, so the caller must pass a block that lies inside both.
 */
#include "media/graphics/blit.h"

#include <algorithm>
#include <cstring>

namespace media {
namespace {

// Shading moves a channel halfway to this: 200 becomes 155, 110 stays, 20 becomes 65.
constexpr int kShadeGrey = 110;

template <typename TRowLoop>
void ForEachRow(const uint8_t* source, uint8_t* dest, int rows, ptrdiff_t sourceStride,
                ptrdiff_t destStride, TRowLoop loop) {
    for (int row = 0; row < rows; ++row) {
        // The offset is signed, so a negative stride walks towards lower addresses from the first
        // row given.
        loop(source + row * sourceStride, dest + row * destStride);
    }
}

// A loop of fixed length without a branch, which the compiler turns into vector instructions.
template <int kCount>
void CopyOpaquePixels(const uint8_t* __restrict source, uint8_t* __restrict dest) {
    for (int x = 0; x < kCount; ++x) {
        // A source of 0 gives the mask 0xFF and keeps the destination; a source of 7 gives 0, so 7
        // alone is stored. The destination byte is written either way.
        const uint8_t kept = source[x] == 0 ? 0xFF : 0;
        dest[x] = static_cast<uint8_t>(source[x] | (dest[x] & kept));
    }
}

void CopyOpaqueRow(const uint8_t* source, uint8_t* dest, int width) {
    int x = 0;
    // A width of 23 is done as 16, then 4, then three single pixels.
    for (; x + 16 <= width; x += 16) {
        CopyOpaquePixels<16>(source + x, dest + x);
    }
    for (; x + 4 <= width; x += 4) {
        CopyOpaquePixels<4>(source + x, dest + x);
    }
    for (; x < width; ++x) {
        CopyOpaquePixels<1>(source + x, dest + x);
    }
}

// Most of a board is empty, so eight transparent pixels are passed over with one test.
template <typename TRule>
void BlendRow8(const uint8_t* source, uint8_t* dest, int width, TRule rule) {
    const auto blend = [&](int x) {
        if (source[x] != 0) {
            dest[x] = rule(source[x], dest[x]);
        }
    };
    constexpr int kGroup = sizeof(uint64_t);
    int x = 0;
    for (; x + kGroup <= width; x += kGroup) {
        uint64_t group = 0;
        // Reading through memcpy needs no alignment, and byte order does not matter for a test
        // against zero.
        std::memcpy(&group, source + x, kGroup);
        if (group != 0) {
#pragma GCC unroll 8
            for (int offset = 0; offset < kGroup; ++offset) {
                blend(x + offset);
            }
        }
    }
    // Pixels left after the last full group, such as the last 5 of 21.
    for (; x < width; ++x) {
        blend(x);
    }
}

// The rule is applied to each of a pixel's three channels.
template <typename TRule>
void BlendRow24(const uint8_t* source, uint8_t* dest, int width, TRule rule) {
    for (int x = 0; x < width; ++x, source += 3, dest += 3) {
        // Only pure black is transparent; (0, 0, 1) goes through the rule with its zero channels
        // too.
        if ((source[0] | source[1] | source[2]) != 0) {
            std::transform(source, source + 3, dest, dest, rule);
        }
    }
}

}  // namespace

void BlitCopy8(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
               ptrdiff_t destStride) {
    // A negative width would turn into a huge count in memcpy.
    if (width > 0) {
        ForEachRow(source, dest, rows, sourceStride, destStride,
                   [=](const uint8_t* from, uint8_t* to) { std::memcpy(to, from, width); });
    }
}

void BlitTransparent8(const uint8_t* source, uint8_t* dest, int width, int rows,
                      ptrdiff_t sourceStride, ptrdiff_t destStride) {
    ForEachRow(source, dest, rows, sourceStride, destStride,
               [=](const uint8_t* from, uint8_t* to) { CopyOpaqueRow(from, to, width); });
}

void BlitShade8(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                ptrdiff_t destStride, const uint8_t* table) {
    if (table != nullptr) {
        ForEachRow(source, dest, rows, sourceStride, destStride, [=](auto* from, auto* to) {
            // The source serves only as a mask here; its value does not reach the table.
            BlendRow8(from, to, width, [=](uint8_t, uint8_t below) { return table[below]; });
        });
    }
}

void BlitGlass8(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                ptrdiff_t destStride, const uint8_t* table) {
    if (table != nullptr) {
        ForEachRow(source, dest, rows, sourceStride, destStride, [=](auto* from, auto* to) {
            // Both pixels widen to int before the sum, so 3 below and 5 above read entry 773, and
            // the highest entry reached is 65535.
            BlendRow8(from, to, width,
                      [=](uint8_t above, uint8_t below) { return table[below * 256 + above]; });
        });
    }
}

void BlitTransparent24(const uint8_t* source, uint8_t* dest, int width, int rows,
                       ptrdiff_t sourceStride, ptrdiff_t destStride) {
    ForEachRow(source, dest, rows, sourceStride, destStride, [=](auto* from, auto* to) {
        BlendRow24(from, to, width, [](uint8_t above, uint8_t) { return above; });
    });
}

void BlitShade24(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                 ptrdiff_t destStride) {
    ForEachRow(source, dest, rows, sourceStride, destStride, [=](auto* from, auto* to) {
        // The sum is made in int, so 255 + 110 does not wrap before it is halved to 182.
        BlendRow24(from, to, width,
                   [](uint8_t, uint8_t below) { return (below + kShadeGrey) / 2; });
    });
}

void BlitGlass24(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                 ptrdiff_t destStride) {
    ForEachRow(source, dest, rows, sourceStride, destStride, [=](auto* from, auto* to) {
        BlendRow24(from, to, width,
                   [](uint8_t above, uint8_t below) { return (below + above) / 2; });
    });
}

void BlitFlipRows(uint8_t* pixels, int rowBytes, int rows) {
    // With 5 rows, 0 and 4 change places, then 1 and 3; the middle one stays.
    for (ptrdiff_t row = 0; row < rows / 2; ++row) {
        uint8_t* upper = pixels + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, pixels + (rows - 1 - row) * rowBytes);
    }
}

}  // namespace media
