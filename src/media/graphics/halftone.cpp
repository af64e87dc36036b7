/*
 * Builds a fixed palette of 256 colours at compile time and finds the entry for a dithered pixel
 * in it. One translation table both places the cube's colours in the palette and turns a dithered
 * colour into an index, so a change to it keeps the two in agreement. The palette entries are
 * derived from the finished colour table, so both forms hold the same colours.
 */
#include "media/graphics/halftone.h"

#include <algorithm>
#include <array>

namespace media {
namespace {

using platform::kPaletteSize;

constexpr int kLevels = 6;
// Five steps of 51 make 255, so levels 0 to 5 span a whole byte.
constexpr int kLevelStep = 51;

// clang-format off
// By x mod 8, then by y mod 8.
constexpr uint8_t kThresholds[8][8] = {
    { 0, 38,  9, 47,  2, 40, 11, 50},
    {25, 12, 35, 22, 27, 15, 37, 24},
    { 6, 44,  3, 41,  8, 47,  5, 43},
    {31, 19, 28, 15, 34, 21, 31, 18},
    { 1, 39, 11, 49,  0, 39, 10, 48},
    {27, 14, 36, 23, 26, 13, 35, 23},
    { 7, 46,  4, 43,  7, 45,  3, 42},
    {33, 20, 30, 17, 32, 19, 29, 16},
};

// From a corner of the colour cube (red + 6 * green + 36 * blue) to its palette index.
constexpr std::array<uint8_t, 216> kTranslation{
      0,  29,  30,  31,  32, 249,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,
     45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56, 250, 250,  57,  58,  59, 251,
     60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,
     78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89, 250,  90,  91,  92,  93,  94,
     95,  96,  97,  98,  99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 227,
    112, 113, 114, 115, 116, 117, 118, 119, 151, 120, 121, 122, 123, 124, 228, 125, 126, 229,
    133, 162, 135, 131, 132, 137, 166, 134, 140, 130, 136, 143, 138, 139, 174, 141, 142, 177,
    129, 144, 145, 146, 147, 148, 149, 150, 157, 152, 153, 154, 155, 156, 192, 158, 159, 160,
    161, 196, 163, 164, 165, 127, 199, 167, 168, 169, 170, 171, 172, 173, 207, 175, 176, 210,
    178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 224, 193, 194, 195,
    252, 252, 197, 198, 128, 253, 252, 200, 201, 202, 203, 204, 205, 206, 230, 208, 209, 231,
    211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 254, 223, 232, 225, 226, 255,
};
// clang-format on

constexpr std::array<platform::TColor, 10> kLowStaticColors{0x000000, 0x000080, 0x008000, 0x008080,
                                                            0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                                            0xC0DCC0, 0xF0CAA6};
constexpr std::array<platform::TColor, 10> kHighStaticColors{0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF,
                                                             0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
                                                             0xFFFF00, 0xFFFFFF};

// The entries that neither the cube nor the static colours take.
constexpr int kGreyCount = 32;

// The order of the three passes matters: the static colours replace cube colours that share their
// entries, and the greys fill only what is still free.
constexpr platform::TColorTable kHalftoneColors = [] {
    platform::TColorTable colors{};
    const auto level = [](int steps) { return steps % kLevels * kLevelStep; };
    std::array<bool, kPaletteSize> taken{};
    const auto put = [&](size_t index, platform::TColor color) {
        colors[index] = platform::ToQuad(color);
        taken[index] = true;
    };
    for (int corner = 0; corner < static_cast<int>(kTranslation.size()); ++corner) {
        // Each division by six drops one base-6 digit and the remainder in level picks the next:
        // corner 100 has digits 4, 4 and 2, which gives red 204, green 204 and blue 102.
        put(kTranslation[corner], platform::MakeColor(level(corner), level(corner / kLevels),
                                                      level(corner / kLevels / kLevels)));
    }
    // Fills entries 0 to 9 and 246 to 255. Several cube corners share entry 250, for one, and this
    // pass settles its colour.
    for (size_t index = 0; index < kLowStaticColors.size(); ++index) {
        put(index, kLowStaticColors[index]);
        put(colors.size() - kHighStaticColors.size() + index, kHighStaticColors[index]);
    }
    for (int index = 0, greys = 0; index < kPaletteSize; ++index) {
        if (!taken[index]) {
            // Runs from 1 * 255 / 33 = 7 to 32 * 255 / 33 = 247, so no grey repeats black or
            // white.
            const int grey = ++greys * 255 / (kGreyCount + 1);
            put(index, platform::MakeColor(grey, grey, grey));
        }
    }
    return colors;
}();

constexpr TLogPalette kHalftonePalette = [] {
    TLogPalette palette;
    for (int index = 0; index < kPaletteSize; ++index) {
        palette.Entries[index] =
            ToEntry(kHalftoneColors[index], platform::TPaletteEntry::kReserved);
    }
    return palette;
}();

}  // namespace

const TLogPalette& HalftoneLogPalette() {
    return kHalftonePalette;
}

const platform::TColorTable& HalftoneRgbQuads() {
    return kHalftoneColors;
}

// Copies from entry 0 on; `count` may be at most 256, and `dest` must have room for it.
void CopyHalftoneColors(int count, std::span<platform::TRgbQuad> dest) {
    std::copy_n(kHalftoneColors.begin(), count, dest.begin());
}

uint8_t HalftoneDitherIndex(int x, int y, platform::TRgbQuad color) {
    const int threshold = kThresholds[x % 8][y % 8];
    const auto level = [&](int value) {
        // Rounds up where the remainder beats the threshold: 100 is level 1 with 49 left over, so
        // a threshold of 38 gives level 2 and one of 50 gives level 1. A value of 255 has no
        // remainder and stays at 5, the highest level the table covers.
        return value / kLevelStep + (value % kLevelStep > threshold ? 1 : 0);
    };
    return kTranslation[level(color.Red) +
                        kLevels * (level(color.Green) + kLevels * level(color.Blue))];
}

}  // namespace media
