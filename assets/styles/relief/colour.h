#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include <QColor>

namespace assets {

// An amount of light. It is linear, so it can be added and scaled, and 1 is the screen's white.
struct TColour {
    float Red = 0;
    float Green = 0;
    float Blue = 0;

    friend constexpr TColour operator+(TColour a, TColour b) {
        return {a.Red + b.Red, a.Green + b.Green, a.Blue + b.Blue};
    }
    friend constexpr TColour operator-(TColour a, TColour b) { return a + b * -1.0F; }
    friend constexpr TColour operator*(TColour a, TColour b) {
        return {a.Red * b.Red, a.Green * b.Green, a.Blue * b.Blue};
    }
    friend constexpr TColour operator*(TColour a, float factor) {
        return {a.Red * factor, a.Green * factor, a.Blue * factor};
    }
    constexpr TColour& operator+=(TColour other) { return *this = *this + other; }
};

constexpr TColour Grey(float level) {
    return {level, level, level};
}

// From 0xRRGGBB as the screen shows it. Squaring is close enough to the screen's curve.
constexpr TColour Light(QRgb rgb) {
    const TColour shown = TColour{static_cast<float>(qRed(rgb)), static_cast<float>(qGreen(rgb)),
                                  static_cast<float>(qBlue(rgb))} *
                          (1.0F / 255);
    return shown * shown;
}

// As the screen shows it. Light that is too bright rolls off and pales towards white.
QRgb Shown(TColour light, float opacity = 1);

// From 0xRRGGBB.
QColor Tint(QRgb rgb, float opacity = 1);

template <typename T>
constexpr T Mix(T from, T to, float share) {
    return from + (to - from) * share;
}

constexpr float Saturate(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// Eases from 0 at `from` to 1 at `to`, which may be the smaller of the two.
constexpr float SmoothStep(float from, float to, float value) {
    const float share = Saturate((value - from) / (to - from));
    return share * share * (3 - 2 * share);
}

// The colour at `position` (0 to 1) along evenly spaced stops.
TColour Ramp(std::span<const QRgb> stops, float position);

}  // namespace assets
