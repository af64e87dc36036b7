#pragma once

#include <span>
#include <vector>

#include <QImage>

namespace browser {

using TImageList = std::vector<QImage>;

// The first colour of `toColors` whose partner in `fromColors` is alike `color`, or `color` itself.
QRgb TintColor(QRgb color, std::span<const QRgb> fromColors, std::span<const QRgb> toColors);

// Tints every pixel, and makes those that end up as `maskColor` transparent. Raises
// platform::EError when the two lists of colours differ in length.
void TintImages(TImageList& list, const std::vector<QRgb>& fromColors,
                const std::vector<QRgb>& toColors, QRgb maskColor);

}  // namespace browser
