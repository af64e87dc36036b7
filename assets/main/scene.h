#pragma once

#include <string_view>
#include <vector>

#include <QImage>

#include "assets/main/artwork.h"
#include "assets/main/block_groups.h"

namespace assets {

// An icon that flies through a scene.
struct TProp {
    std::string_view Drawing;
    QPointF Centre;
    int Side = 0;
    double Roll = 0;
};

// A dialog's picture: the logo over a battle of blocks. The layers are listed from the back.
struct TScene {
    QSize Size;
    QPointF Flash;
    double FlashReach = 0;
    std::vector<TBlockGroup> Distant;  // hazy and out of focus
    std::vector<TBlockGroup> Stacks;
    std::vector<TBlockGroup> Hurled;  // flying at the flash, with a trail
    std::vector<TProp> Props;
    int FadeTop = 0;   // from this row down the picture darkens
    int BlackTop = 0;  // and from this one it is black
    QPointF LogoCentre;
    int LogoWidth = 0;
};

// Opaque.
QImage PaintScene(const TArtwork& artwork, const TScene& scene);

}  // namespace assets
