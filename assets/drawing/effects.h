#pragma once

#include <QImage>
#include <QPainter>

namespace assets {

// Close to a Gaussian blur that spreads by `radius` pixels, as if the edge pixels went on for ever.
QImage Blurred(const QImage& image, int radius);

// The image's shape in one colour. Blurred, it is a shadow or a glow.
QImage Silhouette(const QImage& image, const QColor& colour);

// Paints `layer` onto `image` with its top left corner at `position`.
void Overlay(QImage& image, const QImage& layer, QPoint position = {},
             QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

// Resized with averaging, for pictures drawn larger than they are shown.
QImage Resized(const QImage& image, QSize size);

}  // namespace assets
