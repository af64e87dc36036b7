/*
 * Converts colours between RGB and a hue, luminance and saturation scale of 0 to 240, in whole
 * numbers, and tints palettes by way of that scale. Hue is a circle with red at 0, green at 80 and
 * blue at 160. Tinting keeps the hue and saturation of the tint, scales its luminance for each
 * entry and converts back.
 */
#include "media/animation/color_spaces.h"

#include <algorithm>

namespace media {
namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kSixth = kHlsMax / 6;
constexpr int kThird = kHlsMax / 3;
constexpr int kHalf = kHlsMax / 2;
constexpr int kHueOfGrey = 2 * kThird;

// Rounds to the nearest for values from 0 up: 7 / 2 gives (7 + 1) / 2 = 4.
int DivideRounded(int value, int divisor) {
    return (value + divisor / 2) / divisor;
}

// Corrects by one turn, which is enough for sums that leave the circle by less than that: -40
// becomes 200. Both 0 and 240 stay as they are.
int WrapHue(int hue) {
    return hue < 0 ? hue + kHlsMax : hue > kHlsMax ? hue - kHlsMax : hue;
}

// Each distance runs from 0 for the strongest channel to 40 for the weakest. For (255, 128, 0)
// they are 0, 20 and 40, so the hue is 40 - 20 = 20, between red and yellow. The range must not be
// 0.
int HueOf(platform::TRgbQuad color, int max, int range) {
    const auto distance = [&](int channel) {
        return DivideRounded((max - channel) * kSixth, range);
    };
    const int red = distance(color.Red);
    const int green = distance(color.Green);
    const int blue = distance(color.Blue);
    if (color.Red == max) {
        return WrapHue(blue - green);
    }
    return WrapHue(color.Green == max ? kThird + red - blue : 2 * kThird + green - red);
}

}  // namespace

int Luminance(platform::TRgbQuad color) {
    const auto [min, max] = std::minmax({color.Red, color.Green, color.Blue});
    return DivideRounded((max + min) * kHlsMax, 2 * kRgbMax);
}

THls RGBtoHLS(platform::TRgbQuad color) {
    const auto [min, max] = std::minmax({color.Red, color.Green, color.Blue});
    const auto luminance = static_cast<uint8_t>(Luminance(color));
    // Grey has no hue and would divide by a range of 0, so it leaves here.
    if (max == min) {
        return {kHueOfGrey, luminance, 0};
    }
    // The widest range that this sum of max and min allows. Pure red has luminance 120 and widest
    // 255, which gives the full saturation of 240.
    const int widest = luminance <= kHalf ? max + min : 2 * kRgbMax - max - min;
    return {static_cast<uint8_t>(HueOf(color, max, max - min)), luminance,
            static_cast<uint8_t>(DivideRounded((max - min) * kHlsMax, widest))};
}

// Goes round the circle for one channel: it climbs from m1 to m2 up to hue 40, stays at m2 until
// 120, falls back by 160 and then rests at m1. With m1 = 0 and m2 = 240, hues 20 and 140 both give
// 120.
int HueToRGB(int m1, int m2, int hue) {
    hue = WrapHue(hue);
    if (hue < kSixth) {
        return m1 + DivideRounded((m2 - m1) * hue, kSixth);
    }
    if (hue < kHalf) {
        return m2;
    }
    return hue < 2 * kThird ? m1 + DivideRounded((m2 - m1) * (2 * kThird - hue), kSixth) : m1;
}

platform::TColor HLStoRGB(THls color) {
    const int luminance = color.Luminance;
    const int saturation = color.Saturation;
    if (saturation == 0) {
        const int grey = luminance * kRgbMax / kHlsMax;
        return platform::MakeColor(grey, grey, grey);
    }
    // The channels' upper level; the lower one is 2 * luminance - m2, so that their mean is the
    // luminance. Luminance 120 with saturation 240 gives 240 and 0.
    const int m2 = luminance <= kHalf
                       ? DivideRounded(luminance * (kHlsMax + saturation), kHlsMax)
                       : luminance + saturation - DivideRounded(luminance * saturation, kHlsMax);
    const auto channel = [&](int hue) {
        return DivideRounded(HueToRGB(2 * luminance - m2, m2, hue) * kRgbMax, kHlsMax);
    };
    // Red reads the curve a third ahead and blue a third behind. At hue 0 these are 80, 0 and 160,
    // which is full red with no green or blue.
    return platform::MakeColor(channel(color.Hue + kThird), channel(color.Hue),
                               channel(color.Hue - kThird));
}

void TintPalette(int start, int count, std::span<platform::TRgbQuad> palette,
                 platform::TColor referenceColor, platform::TColor tintColor) {
    // A black reference counts as 1, since it is a divisor below.
    const int reference = std::max(Luminance(platform::ToQuad(referenceColor)), 1);
    const THls tint = RGBtoHLS(platform::ToQuad(tintColor));
    for (platform::TRgbQuad& entry : palette.subspan(start, count)) {
        THls tinted = tint;
        // With a reference of 120 and a tint of 90, an entry of 60 gets 90 * 60 / 120 = 45. The
        // cap comes before the cast, which would otherwise wrap large results.
        tinted.Luminance =
            static_cast<uint8_t>(std::min(tint.Luminance * Luminance(entry) / reference, kHlsMax));
        entry = platform::ToQuad(HLStoRGB(tinted));
    }
}

}  // namespace media
