/*
 * Works on whole pictures: blur, one-colour shapes, layering and resizing. Blurred and Silhouette
 * convert to premultiplied ARGB first; for the blur this keeps the hidden colour of a clear pixel
 * from bleeding into its neighbours. Overlay alone changes the picture it is given, the others
 * return a new one.
 */
#include "assets/drawing/effects.h"

#include <algorithm>

namespace assets {
namespace {

constexpr int kBoxPasses = 3;
constexpr int kChannels = 4;

// Averages along the rows and transposes, so that two calls blur both ways.
QImage BoxBlurTransposed(const QImage& image, int reach) {
    QImage result(image.height(), image.width(), image.format());
    uchar* const target = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const int width = image.width();
    const int window = 2 * reach + 1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* const row = image.constScanLine(y);
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto at = [&](int x) {
                return row[std::clamp(x, 0, width - 1) * kChannels + channel];
            };
            // Starting from half a window rounds the quotient to the nearest value: 10, 10 and 12
            // add up to 32, and (32 + 1) / 3 gives 11 instead of 10.
            int sum = window / 2;
            for (int x = -reach; x <= reach; ++x) {
                sum += at(x);
            }
            for (int x = 0; x < width; ++x) {
                target[x * stride + y * kChannels + channel] = static_cast<uchar>(sum / window);
                // Slides the window on by one pixel, so the cost of a row hardly depends on the
                // reach.
                sum += at(x + reach + 1) - at(x - reach);
            }
        }
    }
    return result;
}

}  // namespace

QImage Blurred(const QImage& image, int radius) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < kBoxPasses; ++pass) {
        // The reaches of the three passes add up to the radius: 5 is split into 1, 2 and 2.
        const int reach = (radius + pass) / kBoxPasses;
        result = BoxBlurTransposed(BoxBlurTransposed(result, reach), reach);
    }
    return result;
}

QImage Silhouette(const QImage& image, const QColor& colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn keeps the alpha of the picture, multiplied by that of the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    return result;
}

void Overlay(QImage& image, const QImage& layer, QPoint position, QPainter::CompositionMode mode) {
    QPainter painter(&image);
    painter.setCompositionMode(mode);
    painter.drawImage(position, layer);
}

QImage Resized(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace assets
