#pragma once

#include <cstdint>
#include <span>

#include "platform/colors.h"

namespace media {

// Hue, luminance and saturation on a scale of 240 steps.
struct THls {
    uint8_t Hue = 0;
    uint8_t Luminance = 0;
    uint8_t Saturation = 0;

    friend constexpr bool operator==(THls, THls) = default;
};

THls RGBtoHLS(platform::TRgbQuad color);
platform::TColor HLStoRGB(THls color);
int Luminance(platform::TRgbQuad color);
int HueToRGB(int m1, int m2, int hue);

// Gives the entries the tint's hue and saturation. An entry as bright as the reference colour
// becomes the tint itself, and the others stay brighter or darker in proportion.
void TintPalette(int start, int count, std::span<platform::TRgbQuad> palette,
                 platform::TColor referenceColor, platform::TColor tintColor);

}  // namespace media
