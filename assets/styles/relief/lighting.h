#pragma once

#include <vector>

#include <QImage>
#include <QPointF>

#include "assets/styles/relief/relief.h"

namespace assets {

// A light inside the picture, such as a torch. It casts no shadows.
struct TLamp {
    QPointF Position;
    float Height = 0;
    float Reach = 0;  // The distance at which a quarter of its light is left.
    TColour Colour;
};

// The defaults show a flat surface in about its own colour.
struct TLighting {
    TColour Ambient = Grey(0.36F);
    TColour Key = Grey(0.95F);  // From the upper left.
    std::vector<TLamp> Lamps;
    float Vignette = 0;  // The share of the light that the corners lose.
    float Bloom = 0.3F;  // How strongly glowing things veil what is around them.
};

// Where the relief covers a pixel only partly, it is darker and partly transparent.
QImage Lit(const TRelief& relief, const TLighting& lighting);

}  // namespace assets
