#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A colour as 0x00BBGGRR. The highest byte is not part of the colour.
using TColor = uint32_t;

constexpr TColor MakeColor(int red, int green, int blue) {
    return static_cast<TColor>(red | green << 8 | blue << 16);
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;

// An entry of a bitmap's colour table.
struct TRgbQuad {
    uint8_t Blue = 0;
    uint8_t Green = 0;
    uint8_t Red = 0;
    uint8_t Reserved = 0;

    friend constexpr bool operator==(TRgbQuad, TRgbQuad) = default;
};

// An entry of a palette.
struct TPaletteEntry {
    static constexpr uint8_t kReserved = 1;  // may be animated
    static constexpr uint8_t kNoCollapse = 4;

    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Flags = 0;

    friend constexpr bool operator==(TPaletteEntry, TPaletteEntry) = default;
};

constexpr int kPaletteSize = 256;

using TColorTable = std::array<TRgbQuad, kPaletteSize>;
using TPaletteEntries = std::array<TPaletteEntry, kPaletteSize>;

constexpr TRgbQuad ToQuad(TColor color) {
    return {.Blue = static_cast<uint8_t>(color >> 16),
            .Green = static_cast<uint8_t>(color >> 8),
            .Red = static_cast<uint8_t>(color)};
}

constexpr TRgbQuad ToQuad(TPaletteEntry entry) {
    return {.Blue = entry.Blue, .Green = entry.Green, .Red = entry.Red};
}

constexpr TPaletteEntry ToEntry(TRgbQuad quad, uint8_t flags = 0) {
    return {.Red = quad.Red, .Green = quad.Green, .Blue = quad.Blue, .Flags = flags};
}

constexpr TColor ToColor(TRgbQuad quad) {
    return MakeColor(quad.Red, quad.Green, quad.Blue);
}

// A colour-table entry as one number, 0xXXRRGGBB: the form of a 32-bit pixel.
constexpr uint32_t PackQuad(TRgbQuad quad) {
    return uint32_t{quad.Blue} | uint32_t{quad.Green} << 8 | uint32_t{quad.Red} << 16 |
           uint32_t{quad.Reserved} << 24;
}

constexpr TRgbQuad UnpackQuad(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

}  // namespace platform
