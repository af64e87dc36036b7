#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QImage>

#include "assets/styles/style_art.h"
#include "core/tables/piece_shapes.h"

namespace assets {

using TFrames = std::vector<QImage>;

// A style's pictures for one window size in full colour, by their names without the style prefix.
struct TStylePictures {
    QImage Background;
    std::map<std::string, TFrames> Cells;
    std::map<std::string, TFrames> Overlays;
};

TStyleArt StyleArt(core::TStyleId style);

// `sources` is the folder that holds each style's folder of figures.
TStylePictures PaintStyle(core::TStyleId style, core::TWindowSize size,
                          const std::filesystem::path& sources);

// The picture that a block of a standard piece or of the cross shows.
std::string CellPictureName(core::TStyleId style, const core::TPieceShape& shape, size_t block,
                            int rotation);

}  // namespace assets
