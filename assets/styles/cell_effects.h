#pragma once

#include "assets/styles/style_art.h"

// The animations that all styles draw in the same way, each in its own look. They fill one cell
// around its middle.
namespace assets {

// Frame counts are rules of the game: peers with different styles replay each other's boards.
constexpr int kExplosionFrames = 8;
constexpr int kAcidDropFrames = 6;
constexpr int kMeltingBlockFrames = 10;
constexpr int kMeltingBallFrames = 14;

void PaintExplosion(TRelief& relief, const TEffectsLook& look, int frame);
void PaintAcidDrop(TRelief& relief, QRgb hue, int frame);
void PaintMeltingBlock(TRelief& relief, QRgb hue, int frame);
void PaintMeltingBall(TRelief& relief, QRgb hue, int frame);

// The picture in square dots of the given width, like those of a display.
QImage InDots(const QImage& picture, int width);

}  // namespace assets
