#pragma once

#include <filesystem>
#include <optional>

#include "media/graphics/dib.h"
#include "platform/bytes.h"

// The BMP file format.
namespace media {

// Reads up to the pixels, with or without a file header. Gives no DIB when the stream ends early
// or describes an impossible one.
std::optional<TDib> DibReadHeader(platform::TByteReader& stream);

// Gives a header block its pixels, which makes it an uncompressed DIB. What the stream does not
// deliver is 0, as is all of a compressed image. `topDown` turns bottom-up rows round.
void DibReadPixels(platform::TByteReader& stream, TDib& dib, bool topDown);

TDibSection DibSectionLoadFromStream(platform::TByteReader& stream, bool topDown);
TDibSection DibSectionLoadFromFile(const std::filesystem::path& path, bool topDown);

// Without the file header.
void DibSaveToStream(platform::TByteWriter& stream, const TDib& dib);

// A whole BMP file.
platform::TBytes DibFileBytes(const TDib& dib);
void DibSaveToFile(const std::filesystem::path& path, const TDib& dib);

}  // namespace media
