/*
 * Translates between BMP streams and TDib. Loading runs in a fixed order: an optional file header,
 * the core or info header, the plausibility checks, Normalise, the colour table or masks, and then
 * the rows. The checks come before memory is sized from header values, and the later steps rely on
 * the counts that Normalise sets. Unusable headers give no DIB, while short pixel data is filled
 * up with zeros.
 */
#include "media/graphics/dib_file.h"

#include <algorithm>
#include <utility>

#include "media/graphics/blit.h"
#include "platform/files.h"

namespace media {
namespace {

using platform::TByteReader;

constexpr uint16_t kFileMagic = 0x4D42;  // "BM"
constexpr int kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;

// Answers where the pixels start, counted from the file header: 0 when there is none.
uint32_t ReadFileHeader(TByteReader& stream) {
    const size_t start = stream.Position();
    // The magic, 8 skipped bytes and the offset make up these 14 bytes, which leaves the stream at
    // the DIB header.
    TByteReader header(stream.ReadBytes(kFileHeaderSize));
    if (header.ReadU16() != kFileMagic) {
        // What was read belongs to the DIB header itself, so it is given back.
        stream.Seek(start);
        return 0;
    }
    header.Skip(8);
    return header.ReadU32();
}

// The sizes are unsigned here, so the rows run bottom-up. Compression and colour count keep their
// defaults, which mean plain rows and the full table of the depth.
TDibHeader ReadCoreHeader(TByteReader& stream) {
    TDibHeader header;
    header.Width = stream.ReadU16();
    header.Height = stream.ReadU16();
    stream.Skip(2);  // planes
    header.BitCount = stream.ReadU16();
    return header;
}

TDibHeader ReadInfoHeader(TByteReader& stream) {
    TDibHeader header;
    header.Width = stream.ReadI32();
    header.Height = stream.ReadI32();
    stream.Skip(2);  // planes
    header.BitCount = stream.ReadU16();
    header.Compression = static_cast<TDibCompression>(stream.ReadU32());
    header.ImageSize = stream.ReadU32();
    header.XPixelsPerMetre = stream.ReadI32();
    header.YPixelsPerMetre = stream.ReadI32();
    header.ColorsUsed = stream.ReadU32();
    header.ColorsImportant = stream.ReadU32();
    return header;
}

// A deeper picture may carry a longer colour table, which its pixels do not index.
bool IsPlausible(const TDibHeader& header) {
    return DibIsPossible(header.Width, header.Height, header.BitCount) &&
           (header.BitCount > 8 || header.ColorsUsed <= platform::kPaletteSize) &&
           (!header.HasBitFields() || header.BitCount == 16 || header.BitCount == 32);
}

// Before a colour table of that length is made.
bool HoldsColorTable(const TByteReader& stream, const TDibHeader& header) {
    // Multiplied in 64 bits, as 0x40000000 colours of 4 bytes would wrap to 0 in 32.
    return uint64_t{header.ColorsUsed} * sizeof(platform::TRgbQuad) <= stream.Remaining();
}

void Normalise(TDib& dib) {
    TDibHeader& header = dib.Header;
    // Has to precede ReadColorTable, which takes the table's length from ColorsUsed. An image size
    // smaller than the rows is kept, and later limits how much DibReadPixels takes.
    header.ColorsUsed = header.HasBitFields() ? kDibMaskCount : DibColorCount(dib);
    if (header.ImageSize == 0 || std::cmp_greater(header.ImageSize, DibRowsSize(dib))) {
        header.ImageSize = DibRowsSize(dib);
    }
}

// Later forms of the header are longer. The masks lie at the same place in all of them.
void ReadColorTable(TByteReader& stream, uint32_t headerSize, TDib& dib) {
    // Masks start 40 bytes into the header, whether they belong to it or follow it. A 108-byte
    // header leaves 68 bytes: without bit fields they are skipped before the colours, with them 12
    // are read as masks and 56 skipped.
    size_t headerRest = headerSize > kDibHeaderSize ? headerSize - kDibHeaderSize : 0;
    if (!dib.Header.HasBitFields()) {
        stream.Skip(std::exchange(headerRest, 0));
    }
    dib.ColorTable.resize(DibColorCount(dib));
    for (platform::TRgbQuad& color : dib.ColorTable) {
        // The braces make the reads run from left to right. Core headers store three bytes per
        // colour.
        color = {stream.ReadU8(), stream.ReadU8(), stream.ReadU8(),
                 headerSize == kCoreHeaderSize ? uint8_t{0} : stream.ReadU8()};
    }
    stream.Skip(headerRest - std::min<size_t>(headerRest, DibColorTableSize(dib)));
}

bool LacksChannel(const TDib& dib) {
    // An all-zero entry is an empty mask, which selects no bits for its channel.
    return dib.Header.HasBitFields() &&
           std::ranges::find(dib.ColorTable, platform::TRgbQuad{}) != dib.ColorTable.end();
}

}  // namespace

std::optional<TDib> DibReadHeader(TByteReader& stream) try {
    const size_t start = stream.Position();
    const uint32_t pixelOffset = ReadFileHeader(stream);
    const uint32_t headerSize = stream.ReadU32();
    TDib dib{headerSize == kCoreHeaderSize ? ReadCoreHeader(stream) : ReadInfoHeader(stream)};
    if (!IsPlausible(dib.Header) || !HoldsColorTable(stream, dib.Header)) {
        return std::nullopt;
    }
    Normalise(dib);
    ReadColorTable(stream, headerSize, dib);
    if (LacksChannel(dib)) {
        return std::nullopt;
    }
    if (pixelOffset != 0) {
        // The offset counts from the file header, which need not be at the stream's start. One
        // beyond the end is capped there, which leaves the picture blank.
        stream.Seek(std::min(start + pixelOffset, stream.Size()));
    }
    return dib;
} catch (const platform::EReadError&) {
    return std::nullopt;
}

void DibReadPixels(TByteReader& stream, TDib& dib, bool topDown) {
    TDibHeader& header = dib.Header;
    dib.Pixels.assign(DibRowsSize(dib), 0);
    if (header.Compression == TDibCompression::None || header.HasBitFields()) {
        // Bounded by the claimed size, the buffer and the stream, so a short image leaves the
        // remaining zeros in place.
        const size_t count = std::min(
            {static_cast<size_t>(DibImageSize(dib)), dib.Pixels.size(), stream.Remaining()});
        std::ranges::copy(stream.ReadBytes(count), dib.Pixels.begin());
    } else {
        header.Compression = TDibCompression::None;
    }
    // Set after the copy, because DibImageSize above still needs the claimed size.
    header.ImageSize = DibRowsSize(dib);
    if (topDown && header.Height > 0) {
        // Flipping the rows and negating the height belong together: the picture looks the same,
        // but its top row is now stored first.
        BlitFlipRows(dib.Pixels.data(), DibStorageWidth(dib), header.Height);
        header.Height = -header.Height;
    }
}

TDibSection DibSectionLoadFromStream(TByteReader& stream, bool topDown) {
    std::optional<TDib> dib = DibReadHeader(stream);
    if (!dib) {
        return nullptr;
    }
    DibReadPixels(stream, *dib, topDown);
    return std::make_shared<TDib>(std::move(*dib));
}

TDibSection DibSectionLoadFromFile(const std::filesystem::path& path, bool topDown) {
    const platform::TBytes bytes = platform::LoadFile(path);
    TByteReader stream(bytes);
    return DibSectionLoadFromStream(stream, topDown);
}

void DibSaveToStream(platform::TByteWriter& stream, const TDib& dib) {
    const TDibHeader& header = dib.Header;
    stream.WriteU32(kDibHeaderSize);
    stream.WriteI32(header.Width);
    stream.WriteI32(header.Height);
    stream.WriteU16(1);  // planes
    stream.WriteU16(header.BitCount);
    stream.WriteU32(static_cast<uint32_t>(header.Compression));
    stream.WriteU32(header.ImageSize);
    stream.WriteI32(header.XPixelsPerMetre);
    stream.WriteI32(header.YPixelsPerMetre);
    // Other programs do not count the masks as colours.
    stream.WriteU32(header.HasBitFields() ? 0 : header.ColorsUsed);
    stream.WriteU32(header.ColorsImportant);
    for (size_t index = 0; std::cmp_less(index, DibColorCount(dib)); ++index) {
        // Entries that the table lacks are written as 0, since DibFileBytes derives the pixel
        // offset from DibColorCount.
        stream.WriteU32(index < dib.ColorTable.size() ? PackQuad(dib.ColorTable[index]) : 0);
    }
    stream.WriteBytes(dib.Pixels);
}

platform::TBytes DibFileBytes(const TDib& dib) {
    platform::TByteWriter stream;
    stream.WriteU16(kFileMagic);
    stream.WriteU32(kFileHeaderSize + DibTotalSize(dib));
    stream.WriteZeros(4);
    // With 256 colours the pixels start at 14 + 40 + 1024 = 1078.
    stream.WriteU32(kFileHeaderSize + kDibHeaderSize + DibColorTableSize(dib));
    DibSaveToStream(stream, dib);
    return stream.Take();
}

void DibSaveToFile(const std::filesystem::path& path, const TDib& dib) {
    platform::SaveFile(path, DibFileBytes(dib));
}

}  // namespace media
