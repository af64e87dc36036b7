/*
 * Carries pictures between the game's pixel views and Qt's images, and decodes resource bytes into
 * pixmaps and icons. ImagePixels lends out a QImage's own memory, which ToImage uses to copy a
 * view of another format into RGB32. The loaders fetch bytes from the library, decode them and
 * turn a null result into an exception.
 */
#include "platform/desktop/images.h"

#include <algorithm>

#include "platform/errors.h"

namespace platform {
namespace {

constexpr int kIconSize = 32;

TPixelFormat ImageFormat() {
    // Format_RGB32 wants 0xFF in the top byte of each pixel.
    return {.OpaqueBits = 0xFF000000};
}

}  // namespace

TPixelBuffer ImagePixels(QImage& image) {
    // The non-const bits() detaches an image that shares its data, so writing here changes no
    // other copy. The buffer holds only while the image lives and keeps its data.
    return {image.bits(), image.bytesPerLine(), {image.width(), image.height()}, ImageFormat()};
}

TPixelView ImagePixels(const QImage& image) {
    return {image.bits(), image.bytesPerLine(), {image.width(), image.height()}, ImageFormat()};
}

QImage ToImage(const TPixelView& pixels) {
    QImage image(pixels.Size.Width, pixels.Size.Height, QImage::Format_RGB32);
    StretchPixels(pixels, pixels.Bounds(), ImagePixels(image), pixels.Bounds());
    return image;
}

QImage ViewImage(const TPixelView& pixels) {
    constexpr int kColours = 256;
    // A bottom-up picture has a negative stride, such as -640 for a width of 640, so the second
    // test sends it to the copy as well.
    if (pixels.Format.BitCount != 8 || pixels.Stride < pixels.Size.Width) {
        return ToImage(pixels);
    }
    QImage image(pixels.TopRow, pixels.Size.Width, pixels.Size.Height, pixels.Stride,
                 QImage::Format_Indexed8);
    // Indexes past the end of a short colour table come out black: with 16 colours given, 16 to
    // 255 stay at this default.
    QList<QRgb> colours(kColours, qRgb(0, 0, 0));
    const auto count = std::min<qsizetype>(kColours, std::ssize(pixels.Format.ColorTable));
    for (qsizetype index = 0; index < count; ++index) {
        const TRgbQuad colour = pixels.Format.ColorTable[index];
        colours[index] = qRgb(colour.Red, colour.Green, colour.Blue);
    }
    image.setColorTable(colours);
    return image;
}

QImage DecodeImage(TByteView bytes) {
    // Whatever lacks the bitmap signature is tried as PNG; if that fails, the image is null.
    const char* format = AsText(bytes).starts_with("BM") ? "BMP" : "PNG";
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), format);
}

QPixmap DecodeBitmap(TByteView bytes) {
    return QPixmap::fromImage(DecodeImage(bytes));
}

QPixmap DecodeIconPixmap(TByteView bytes) {
    QImage image = DecodeImage(bytes);
    // A picture 64 pixels wide gets a ratio of 2 and so takes up 32 in a layout, with its full
    // detail kept for scaled displays.
    image.setDevicePixelRatio(static_cast<double>(image.width()) / kIconSize);
    return QPixmap::fromImage(image);
}

QIcon DecodeIcon(TByteView bytes) {
    return DecodeBitmap(bytes);
}

QPixmap LoadBitmap(const TResourceLibrary& library, std::string_view name) {
    QPixmap bitmap = DecodeBitmap(library.Load(TResourceKind::Bitmap, name));
    // Decoding has finished with the bytes by now. This stands before the check so that it also
    // happens when they were damaged.
    library.ReleaseMemory();
    if (bitmap.isNull()) {
        throw EResourceNotFound(name);
    }
    return bitmap;
}

QIcon LoadIcon(const TResourceLibrary& library, std::string_view name) {
    QIcon icon = DecodeIcon(library.Load(TResourceKind::Icon, name));
    library.ReleaseMemory();
    // An icon made from a null pixmap is null itself, so damaged bytes end up here.
    if (icon.isNull()) {
        throw EResourceNotFound(name);
    }
    return icon;
}

}  // namespace platform
