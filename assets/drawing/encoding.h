#pragma once

#include <QImage>

#include "platform/bytes.h"

namespace assets {

// An uncompressed BMP file: 8 bits a pixel with the palette as it is for an indexed image, 24 for
// any other.
platform::TBytes ToBmp(const QImage& image);

platform::TBytes ToPng(const QImage& image);

}  // namespace assets
