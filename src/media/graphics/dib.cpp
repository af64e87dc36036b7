/*
 * Makes, copies, measures and reads device-independent bitmaps held as a header, a colour table
 * and stored rows. DibIsPossible is the gate before memory is sized: DibNewHeader throws when it
 * fails, while the section functions answer null. Sections get their pixels through DibCopy, which
 * fits them to the header. Rows are padded to four bytes and may run bottom-up, so addresses
 * should come from DibPixels or DibPixelOffset.
 */
#include "media/graphics/dib.h"

#include <algorithm>
#include <array>

#include "media/graphics/blit.h"
#include "media/graphics/halftone.h"
#include "media/graphics/palettes.h"
#include "media/helpers/num_utils.h"

namespace media {
namespace {

using platform::TRgbQuad;

// Far beyond any picture of the game, yet little enough that a forged header cannot exhaust memory.
constexpr int64_t kMaxImageSize = int64_t{128} << 20;

constexpr std::array kBitCounts{1, 4, 8, 16, 24, 32};
constexpr std::array<uint32_t, kDibMaskCount> kMasks16{0x7C00, 0x03E0, 0x001F};

bool IsKnownDepth(int bitCount) {
    return std::ranges::find(kBitCounts, bitCount) != kBitCounts.end();
}

platform::TChannel ChannelOf(uint32_t mask) {
    return {.Mask = mask, .Shift = RightShiftCount(mask), .Widen = LeftShiftCount(mask)};
}

template <typename TRows, typename TDibType>
TRows RowsOf(TDibType& dib) {
    const int storageWidth = DibStorageWidth(dib);
    // For 10 bottom-up rows of 16 bytes, TopRow lies 144 bytes in and the stride is -16, so adding
    // the stride moves down the picture in either row order.
    return {.TopRow = dib.Pixels.data() + DibPixelOffset(dib, 0, 0),
            .Stride = dib.Header.Height < 0 ? storageWidth : -storageWidth,
            .Size = {dib.Header.Width, DibRowCount(dib)},
            .Format = DibPixelFormat(dib)};
}

}  // namespace

bool DibIsPossible(int width, int height, int bitCount) {
    // The width is bounded in 64 bits first, because DibStorageWidth narrows its result to int.
    if (width <= 0 || height == 0 || !IsKnownDepth(bitCount) ||
        int64_t{width} * bitCount / 8 > kMaxImageSize) {
        return false;
    }
    // The height is widened before abs, since the lowest int has no positive counterpart. The
    // total of what passes fits an int, which DibRowsSize and DibNewHeader rely on.
    return DibStorageWidth(width, bitCount) * std::abs(int64_t{height}) <= kMaxImageSize;
}

int DibColorCount(const TDib& dib) {
    return dib.Header.ColorsUsed != 0 ? static_cast<int>(dib.Header.ColorsUsed)
                                      : ColorCountForBits(dib.Header.BitCount);
}

int DibColorTableSize(const TDib& dib) {
    return DibColorCount(dib) * static_cast<int>(sizeof(TRgbQuad));
}

bool DibHasPalette(const TDib& dib) {
    const int count = DibColorCount(dib);
    // With bit fields, a count of three means that the table holds channel masks and not colours.
    return count > 0 && !(dib.Header.HasBitFields() && count == kDibMaskCount);
}

int DibImageSize(const TDib& dib) {
    // The header's figure wins when it is set, and can differ from DibRowsSize, by which buffers
    // are sized.
    return dib.Header.ImageSize != 0 ? static_cast<int>(dib.Header.ImageSize) : DibRowsSize(dib);
}

int DibTotalSize(const TDib& dib) {
    return kDibHeaderSize + DibColorTableSize(dib) + DibImageSize(dib);
}

TDibHeader DibInitHeader(int width, int height, int bitCount, int imageSize) {
    return {.Width = width,
            .Height = height,
            .BitCount = static_cast<uint16_t>(bitCount),
            .ImageSize = static_cast<uint32_t>(imageSize),
            .ColorsUsed = static_cast<uint32_t>(ColorCountForBits(bitCount))};
}

TDib DibNewHeader(int width, int height, int bitCount) {
    if (!DibIsPossible(width, height, bitCount)) {
        throw EUnsupportedBitmapFormat();
    }
    const int imageSize = DibStorageWidth(width, bitCount) * std::abs(height);
    return {.Header = DibInitHeader(width, height, bitCount, imageSize),
            .ColorTable = std::vector<TRgbQuad>(ColorCountForBits(bitCount))};
}

TDib DibCreate(int width, int height, int bitCount) {
    TDib dib = DibNewHeader(width, height, bitCount);
    if (bitCount == 1) {
        // Entry 0 stays black from DibNewHeader, so just the second colour is set.
        dib.ColorTable.back() = platform::ToQuad(platform::clWhite);
    } else {
        CopyHalftoneColors(DibColorCount(dib), dib.ColorTable);
    }
    dib.Pixels.resize(DibRowsSize(dib));
    return dib;
}

TDib DibCopy(const TDib& dib, platform::TByteView pixels) {
    const platform::TByteView image = pixels.empty() ? dib.Pixels : pixels;
    TDib copy{dib.Header, dib.ColorTable, {image.begin(), image.end()}};
    // Extra bytes are cut off and missing ones become 0, so a header block without pixels yields a
    // blank image.
    copy.Pixels.resize(DibRowsSize(dib));
    return copy;
}

void DibCopyInverted(const TDib& dib, const uint8_t* source, uint8_t* dest) {
    platform::Assert(source != dest, "Copying to Self in Dibs.DibCopyInverted!!", "Dibs");
    const int rowBytes = DibStorageWidth(dib);
    // Writing begins at the last row and steps back: three rows of 8 bytes go to dest + 16, then
    // 8, then 0. The two images must not overlap, or rows would be overwritten before they are
    // read.
    BlitCopy8(source, dest + DibRowsSize(dib) - rowBytes, rowBytes, DibRowCount(dib), rowBytes,
              -rowBytes);
}

// Swaps pixels from both ends inwards, so the middle one of an odd width stays: width 5 swaps 0
// with 4 and 1 with 3. An unknown depth leaves the rows untouched.
void DibMirror(const TDib& dib, uint8_t* pixels, int width, int rows) {
    const int bitCount = dib.Header.BitCount;
    if (!IsKnownDepth(bitCount)) {
        return;
    }
    for (int y = 0; y < rows; ++y, pixels += DibStorageWidth(dib)) {
        for (int left = 0, right = width - 1; left < right; ++left, --right) {
            const uint32_t pixel = platform::ReadPixel(pixels, left, bitCount);
            platform::WritePixel(pixels, left, bitCount,
                                 platform::ReadPixel(pixels, right, bitCount));
            platform::WritePixel(pixels, right, bitCount, pixel);
        }
    }
}

uint8_t DibGetPixel1(const uint8_t* row, int x) {
    // For x = 10 this is byte 1 and mask 0x20, so a set pixel gives 0x20 and not 1.
    return row[x / 8] & (0x80 >> (x % 8));
}

uint8_t DibGetPixel4(const uint8_t* row, int x) {
    return static_cast<uint8_t>(platform::ReadPixel(row, x, 4));
}

void DibSetPixel1(uint8_t* row, int x, uint8_t value) {
    platform::WritePixel(row, x, 1, value != 0 ? 1 : 0);
}

void DibSetPixel4(uint8_t* row, int x, uint8_t value) {
    platform::WritePixel(row, x, 4, value);
}

TDibPixelFormat DibPixelFormat(const TDib& dib) {
    TDibPixelFormat format{.BitCount = dib.Header.BitCount, .ColorTable = dib.ColorTable};
    // Bit fields keep their masks in the first three table entries, and `at` throws when there are
    // fewer. Plain 16-bit pixels have no table to ask and use 5 bits per channel.
    if (dib.Header.HasBitFields() || format.BitCount == 16) {
        const auto mask = [&](size_t index) {
            return dib.Header.HasBitFields() ? PackQuad(dib.ColorTable.at(index)) : kMasks16[index];
        };
        format.Red = ChannelOf(mask(0));
        format.Green = ChannelOf(mask(1));
        format.Blue = ChannelOf(mask(2));
    }
    return format;
}

TRgbQuad DibPixelColor(const uint8_t* row, int x, const TDibPixelFormat& format) {
    if (!IsKnownDepth(format.BitCount)) {
        throw EUnsupportedBitmapFormat();
    }
    return format.ColorOf(platform::ReadPixel(row, x, format.BitCount));
}

platform::TPixelBuffer DibPixels(TDib& dib) {
    return RowsOf<platform::TPixelBuffer>(dib);
}

platform::TPixelView DibPixels(const TDib& dib) {
    return RowsOf<platform::TPixelView>(dib);
}

TDibSection DibSectionCreate(int width, int height, int bitCount,
                             std::span<const TRgbQuad> colors) {
    // Asked before DibNewHeader, which would throw where this function answers null.
    if (!DibIsPossible(width, height, bitCount)) {
        return nullptr;
    }
    TDib header = DibNewHeader(width, height, bitCount);
    // Copies no more than either side holds: four colours given to a 1-bit section fill its two
    // entries.
    std::copy_n(colors.begin(), std::min(colors.size(), header.ColorTable.size()),
                header.ColorTable.begin());
    return DibSectionFromDib(header);
}

TDibSection DibSectionFromDib(const TDib& dib, platform::TByteView pixels) {
    if (!DibIsPossible(dib.Header.Width, dib.Header.Height, dib.Header.BitCount)) {
        return nullptr;
    }
    // The section owns a copy, so drawing on it leaves `dib` as it was.
    return std::make_shared<TDib>(DibCopy(dib, pixels));
}

TDibSection DibSectionToHalftone(const TDib& dib) {
    TDibSection section =
        DibSectionCreate(dib.Header.Width, dib.Header.Height, 8, HalftoneRgbQuads());
    if (!section) {
        return nullptr;
    }
    const TDibPixelFormat format = DibPixelFormat(dib);
    // The section has the same signed height, so stored row numbers match on both sides and no
    // flip is needed. The dither pattern therefore follows stored rows, which for a bottom-up DIB
    // start at the bottom of the picture.
    for (int row = 0; row < DibRowCount(dib); ++row) {
        const uint8_t* source = dib.Pixels.data() + row * DibStorageWidth(dib);
        uint8_t* dest = section->Pixels.data() + row * DibStorageWidth(*section);
        for (int x = 0; x < dib.Header.Width; ++x) {
            dest[x] = HalftoneDitherIndex(x, row, DibPixelColor(source, x, format));
        }
    }
    return section;
}

}  // namespace media
