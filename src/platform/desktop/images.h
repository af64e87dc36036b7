#pragma once

#include <string_view>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/bytes.h"
#include "platform/pixels.h"
#include "platform/resource_library.h"

// The game's pictures in the forms that dialogs and menus take.
namespace platform {

QImage ToImage(const TPixelView& pixels);

// The pixels themselves, which must outlive the image, when they are 8-bit and stored top-down;
// otherwise a copy.
QImage ViewImage(const TPixelView& pixels);

// The pixels of an image in QImage::Format_RGB32.
TPixelBuffer ImagePixels(QImage& image);
TPixelView ImagePixels(const QImage& image);

// From the bytes of a bitmap or an icon resource; null when they are damaged.
QImage DecodeImage(TByteView bytes);
QPixmap DecodeBitmap(TByteView bytes);

// 32 x 32 in a layout, and sharp on a scaled display.
QPixmap DecodeIconPixmap(TByteView bytes);
QIcon DecodeIcon(TByteView bytes);

// Raise EResourceNotFound when the resource is missing or damaged.
QPixmap LoadBitmap(const TResourceLibrary& library, std::string_view name);
QIcon LoadIcon(const TResourceLibrary& library, std::string_view name);

}  // namespace platform
