/*
 * Recolours images in place: each pixel goes through a colour table first, and the result is then
 * compared with the mask colour.
 */
#include "browser/image_list.h"

#include <cstdlib>

#include "platform/errors.h"

namespace browser {
namespace {

// Adds up the three channel differences and ignores alpha. Grey 10 against grey 13 gives 9, which
// is alike; against grey 14 it gives 12, which is not.
bool Alike(QRgb a, QRgb b) {
    constexpr int kTolerance = 10;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <
           kTolerance;
}

}  // namespace

QRgb TintColor(QRgb color, std::span<const QRgb> fromColors, std::span<const QRgb> toColors) {
    for (size_t i = 0; i < fromColors.size(); ++i) {
        if (Alike(color, fromColors[i])) {
            return toColors[i];
        }
    }
    return color;
}

void TintImages(TImageList& list, const std::vector<QRgb>& fromColors,
                const std::vector<QRgb>& toColors, QRgb maskColor) {
    if (fromColors.size() != toColors.size()) {
        throw platform::EError("TintImages: Color arrays must have same size");
    }
    for (QImage& picture : list) {
        // With 32-bit pixels the rows have no padding, so one flat span covers the whole image.
        picture.convertTo(QImage::Format_ARGB32);
        const size_t count = picture.sizeInBytes() / sizeof(QRgb);
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.bits()), count)) {
            const QRgb tinted = TintColor(pixel, fromColors, toColors);
            pixel = tinted == maskColor ? qRgba(0, 0, 0, 0) : tinted;
        }
    }
}

}  // namespace browser
