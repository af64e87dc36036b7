#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "platform/bytes.h"
#include "platform/colors.h"
#include "platform/errors.h"
#include "platform/pixels.h"

// Device-independent bitmaps. Their file format is in dib_file.h.
namespace media {

struct EBitmapError : platform::EError {
    using EError::EError;
};

struct EUnsupportedBitmapFormat : EBitmapError {
    EUnsupportedBitmapFormat() : EBitmapError("") {}
};

// Every other value is a compressed form.
enum class TDibCompression : uint32_t { None = 0, BitFields = 3 };

constexpr int kDibHeaderSize = 40;
constexpr int kDibMaskCount = 3;

struct TDibHeader {
    int32_t Width = 0;
    int32_t Height = 0;  // negative when the rows are stored from the top down
    uint16_t BitCount = 0;
    TDibCompression Compression = TDibCompression::None;
    uint32_t ImageSize = 0;  // 0 stands for the size of all rows
    int32_t XPixelsPerMetre = 0;
    int32_t YPixelsPerMetre = 0;
    uint32_t ColorsUsed = 0;  // 0 stands for all colours of the depth
    uint32_t ColorsImportant = 0;

    bool HasBitFields() const { return Compression == TDibCompression::BitFields; }
};

// A packed DIB, or a header block while it has no pixels yet.
struct TDib {
    TDibHeader Header;
    std::vector<platform::TRgbQuad> ColorTable;  // with bit fields: the red, green and blue masks
    platform::TBytes Pixels;
};

// A DIB that bitmaps draw on, and can share. Null where one could not be made.
using TDibSection = std::shared_ptr<TDib>;

using TDibPixelFormat = platform::TPixelFormat;

constexpr int AlignToDword(int bytes) {
    return (bytes + 3) / 4 * 4;
}

// Bytes per stored row.
constexpr int DibStorageWidth(int width, int bitCount) {
    return static_cast<int>((int64_t{width} * bitCount + 31) / 32 * 4);
}

inline int DibStorageWidth(const TDib& dib) {
    return DibStorageWidth(dib.Header.Width, dib.Header.BitCount);
}

inline int DibRowCount(const TDib& dib) {
    return std::abs(dib.Header.Height);
}

// The bytes of all rows, whatever the header claims.
inline int DibRowsSize(const TDib& dib) {
    return DibStorageWidth(dib) * DibRowCount(dib);
}

// `y` counts from the top of the picture.
inline int DibPixelOffset(const TDib& dib, int x, int y) {
    const int row = dib.Header.Height < 0 ? y : dib.Header.Height - 1 - y;
    return row * DibStorageWidth(dib) + static_cast<int>(int64_t{x} * dib.Header.BitCount / 8);
}

// Whether a DIB of this size and depth can exist.
bool DibIsPossible(int width, int height, int bitCount);

int DibColorCount(const TDib& dib);
int DibColorTableSize(const TDib& dib);
bool DibHasPalette(const TDib& dib);
int DibImageSize(const TDib& dib);
int DibTotalSize(const TDib& dib);

TDibHeader DibInitHeader(int width, int height, int bitCount, int imageSize);

// These two raise EUnsupportedBitmapFormat for an impossible DIB. The header block's colours are
// black; the packed DIB has pixels of 0 and the halftone colours, at 1 bit black and white.
TDib DibNewHeader(int width, int height, int bitCount);
TDib DibCreate(int width, int height, int bitCount);

// The copy's image comes from `pixels` where they are given; what they lack is 0.
TDib DibCopy(const TDib& dib, platform::TByteView pixels = {});

// Copies an image of the DIB's size in reverse row order.
void DibCopyInverted(const TDib& dib, const uint8_t* source, uint8_t* dest);

// Turns the first `width` pixels of rows in the DIB's layout left to right.
void DibMirror(const TDib& dib, uint8_t* pixels, int width, int rows);

// DibGetPixel1 answers the pixel's byte masked to its bit.
uint8_t DibGetPixel1(const uint8_t* row, int x);
uint8_t DibGetPixel4(const uint8_t* row, int x);
void DibSetPixel1(uint8_t* row, int x, uint8_t value);
void DibSetPixel4(uint8_t* row, int x, uint8_t value);

// The format refers to the DIB's colour table.
TDibPixelFormat DibPixelFormat(const TDib& dib);
platform::TRgbQuad DibPixelColor(const uint8_t* row, int x, const TDibPixelFormat& format);

// The picture as it is seen, whatever the order of its rows.
platform::TPixelBuffer DibPixels(TDib& dib);
platform::TPixelView DibPixels(const TDib& dib);

// The colours that `colors` lacks are black.
TDibSection DibSectionCreate(int width, int height, int bitCount,
                             std::span<const platform::TRgbQuad> colors = {});
TDibSection DibSectionFromDib(const TDib& dib, platform::TByteView pixels = {});
TDibSection DibSectionToHalftone(const TDib& dib);

}  // namespace media
