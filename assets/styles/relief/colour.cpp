/*
 * Moves colours between linear light and screen values: Light squares a channel, Shown takes the
 * root again, and Ramp blends its stops as light.
 */
#include "assets/styles/relief/colour.h"

#include <cmath>

namespace assets {
namespace {

constexpr float kShoulder = 0.75F;
constexpr float kSpill = 0.1F;

int ShownChannel(float light) {
    if (light > kShoulder) {
        // The slope of tanh is 1 at 0, so there is no kink at the shoulder. Light 1 becomes 0.75 +
        // 0.25 * 0.76 = 0.94, shown as 247.
        light = kShoulder + (1 - kShoulder) * std::tanh((light - kShoulder) / (1 - kShoulder));
    }
    return static_cast<int>(std::lround(std::sqrt(Saturate(light)) * 255));
}

}  // namespace

QRgb Shown(TColour light, float opacity) {
    const float excess = std::max({light.Red, light.Green, light.Blue, 1.0F}) - 1;
    light += Grey(excess * kSpill);
    return qRgba(ShownChannel(light.Red), ShownChannel(light.Green), ShownChannel(light.Blue),
                 static_cast<int>(std::lround(Saturate(opacity) * 255)));
}

QColor Tint(QRgb rgb, float opacity) {
    QColor colour(rgb);
    colour.setAlphaF(opacity);
    return colour;
}

TColour Ramp(std::span<const QRgb> stops, float position) {
    const float place = Saturate(position) * static_cast<float>(stops.size() - 1);
    // Needs at least two stops, or the unsigned size wraps. Position 1 of three stops gives place
    // 2, held to stop 1 with share 1.
    const size_t stop = std::min(static_cast<size_t>(place), stops.size() - 2);
    return Mix(Light(stops[stop]), Light(stops[stop + 1]), place - static_cast<float>(stop));
}

}  // namespace assets
