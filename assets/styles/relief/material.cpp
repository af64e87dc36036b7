/*
 * Computes the grain of each material at a point from layers of noise. The functions keep no
 * state, so the same point gives the same grain. They return a factor for the colour, around 1,
 * and most add a second figure that follows the same pattern. Dividing x and y by different
 * lengths stretches a pattern along the axis with the larger one.
 */
#include "assets/styles/relief/material.h"

#include <cmath>

#include <QLineF>

#include "assets/styles/relief/grid.h"
#include "assets/styles/relief/noise.h"

namespace assets {
namespace {

// 1 along the thin, winding lines where `noise` passes through zero.
float Vein(float noise, float width) {
    // The limits are reversed on purpose: 1 at zero, a half at half of `width`, and 0 from `width`
    // on.
    return SmoothStep(width, 0, std::abs(noise));
}

}  // namespace

TGrain StoneGrain(float x, float y) {
    const float lumps = Clouds(x / 13, y / 9, 4);
    const float stains = Clouds(x / 34 + 50, y / 70, 3);
    // Pits appear only where the lumps are low; from 0.5 up there are none.
    const float pits = SmoothStep(0.62F, 0.95F, Noise(x / 1.7F, y / 1.4F)) * Saturate(0.5F - lumps);
    // Cracks follow the zero line of the mixed noise, and the second factor confines them to some
    // stretches of the wall.
    const float cracks = Vein(stains + lumps * 0.22F - 0.1F, 0.016F) *
                         SmoothStep(0.15F, 0.5F, Noise(x / 45, y / 45 + 9));
    const float moss = SmoothStep(0.28F, 0.62F, -stains - lumps * 0.45F);
    const float level = (1 + lumps * 0.26F + stains * 0.3F) * (1 - pits * 0.5F - cracks * 0.5F);
    return {Mix(Grey(1), TColour{0.5F, 0.72F, 0.4F}, moss) * level,
            lumps * 0.8F - pits * 0.6F - cracks * 0.7F};
}

TGrain SlateGrain(float x, float y) {
    const float flakes = Clouds(x / 26, y / 18, 4);
    return {Grey(1 + flakes * 0.45F), flakes * 0.45F};
}

TGrain PatinaGrain(float x, float y) {
    const float wear = Clouds(x / 7, y / 7, 3);
    return {Mix(Grey(1.05F), TColour{0.68F, 0.62F, 0.55F}, SmoothStep(0.1F, 0.8F, wear)),
            wear * 0.07F};
}

// Crystals of different depth inside the stone, with bright seams where they meet.
TGrain GemGrain(float x, float y) {
    constexpr float kCrystal = 9;
    const QPointF point(x / kCrystal, y / kCrystal);
    const QPoint home = point.toPoint();
    double nearest = 9;
    double next = 9;
    float depth = 0;
    ForEachPixel({3, 3}, [&](int dx, int dy) {
        const QPoint cell = home + QPoint(dx - 1, dy - 1);
        const QPointF seed = cell + QPointF(Speckle(cell.x(), cell.y()) - 0.5,
                                            Speckle(cell.y(), cell.x() + 9) - 0.5);
        const double distance = QLineF(point, seed).length();
        // Must run before `nearest` changes. With 0.4 and 0.7, a distance of 0.5 makes `next` 0.5,
        // while 0.3 makes it 0.4, the old nearest, and then `nearest` becomes 0.3.
        next = std::clamp(distance, nearest, next);
        if (distance < nearest) {
            nearest = distance;
            depth = Speckle(cell.x() + 40, cell.y());
        }
    });
    // On the border of two crystals both distances are equal, so their difference is 0 and the
    // seam brightest.
    return {Grey(0.66F + depth * 0.62F + Vein(static_cast<float>(next - nearest), 0.09F) * 0.22F)};
}

TGrain WoodGrain(float x, float y) {
    const float growth = y / 5.5F + Clouds(x / 170, y / 36, 3) * 4.2F;
    // The position within a ring, from 0 up to 1; floor keeps this true for negative growth, as
    // -0.25 gives 0.75.
    const float ring = growth - std::floor(growth);
    // Darkens slowly up to 0.88, then falls back to 0 at 1, so that the next ring starts without a
    // jump.
    const float lateWood = SmoothStep(0.45F, 0.88F, ring) * SmoothStep(1, 0.88F, ring);
    const float fibres = Noise(x / 22, y / 0.7F) * 0.6F + Noise(x / 60, y / 2.3F) * 0.4F;
    const float level = 1 + fibres * 0.24F + Noise(x / 130, y / 26) * 0.16F;
    return {Mix(Grey(1.08F), TColour{0.62F, 0.5F, 0.4F}, lateWood) * level,
            fibres * 0.12F - lateWood * 0.16F};
}

TGrain ClothGrain(float x, float y) {
    // The first noise changes fast along x and makes threads that run down; the second makes those
    // that run across.
    const float threads = (Noise(x / 0.8F, y / 7) + Noise(x / 7 + 40, y / 0.8F)) / 2;
    return {Grey(1 + threads * 0.2F), threads * 0.12F};
}

TGrain CrustGrain(float x, float y) {
    const float blisters = Clouds(x / 4.5F, y / 4.5F, 3);
    return {Mix(Grey(1.05F), TColour{0.8F, 0.62F, 0.42F}, SmoothStep(0, 0.8F, blisters)),
            blisters * 0.3F};
}

TGrain BrushedGrain(float x, float y) {
    const float strokes = Noise(x / 46, y / 0.6F) * 0.6F + Noise(x / 130, y / 1.7F) * 0.4F;
    // The slanted, broad noise changes only the colour, so wide bands of sheen leave the second
    // figure to the strokes.
    return {Grey(1 + strokes * 0.3F + Noise((x + y * 0.35F) / 60, 0) * 0.3F), strokes * 0.015F};
}

TGrain StippleGrain(float x, float y) {
    const float grit = Noise(x / 0.9F, y / 0.9F);
    return {Grey(1 + grit * 0.08F + Noise(x / 50, y / 50) * 0.14F), grit * 0.04F};
}

}  // namespace assets
