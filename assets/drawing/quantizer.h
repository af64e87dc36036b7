#pragma once

#include <map>
#include <optional>
#include <span>

#include <QImage>
#include <QList>

namespace assets {

// Always 256 opaque colours.
using TColourTable = QList<QRgb>;

// The palette that suits all the pictures best, with the entries of `fixed` as given there. Pixels
// count by their number, so repeat or enlarge a small picture that must not lose its colours.
TColourTable ChoosePalette(std::span<const QImage> pictures, const std::map<int, QRgb>& fixed = {});

enum class TDither { None, Diffuse };

// The picture as an 8-bit image on `palette`. With a `transparentIndex`, the pixels that are less
// than half opaque get that index, and no others do.
QImage Indexed(const QImage& picture, const TColourTable& palette, TDither dither,
               std::optional<int> transparentIndex = std::nullopt);

}  // namespace assets
