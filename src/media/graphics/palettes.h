#pragma once

#include <span>

#include "platform/colors.h"
#include "platform/display.h"
#include "platform/palette.h"
#include "platform/surface.h"

// Conversions between the two layouts of a colour, and what a palette screen keeps for itself.
// Unless stated otherwise, the arrays are indexed by palette index and must hold the whole range.
namespace media {

constexpr uint16_t kLogPaletteVersion = 0x300;

struct TLogPalette {
    uint16_t Version = kLogPaletteVersion;
    uint16_t Count = platform::kPaletteSize;
    platform::TPaletteEntries Entries{};
};

constexpr int ColorCountForBits(int bitCount) {
    return bitCount <= 8 ? 1 << bitCount : 0;
}

const TLogPalette& BlackLogPalette();

void PaletteEntriesToRgbQuads(int first, int count,
                              std::span<const platform::TPaletteEntry> entries,
                              std::span<platform::TRgbQuad> quads);

// The entries keep their flags.
void RgbQuadsToPaletteEntries(int first, int count, std::span<const platform::TRgbQuad> quads,
                              std::span<platform::TPaletteEntry> entries);

// Entry `first` goes to dest[0]. Reads no further than the palette reaches.
void ReadPaletteEntries(const platform::TPalette& palette, int first, int count, bool keepFlags,
                        std::span<platform::TPaletteEntry> dest);

void PaletteToRgbQuads(const platform::TPalette& palette, int first, int count,
                       std::span<platform::TRgbQuad> quads);
void SystemPaletteToRgbQuads(const platform::TDisplay& display, int first, int count,
                             std::span<platform::TRgbQuad> quads);

void MarkEntriesReserved(int first, int count, std::span<platform::TPaletteEntry> entries);
void MarkEntriesNoCollapse(int first, int count, std::span<platform::TPaletteEntry> entries);

// Has no entries when the surface is true-colour.
platform::TPalette GetDCPalette(const platform::TSurface& surface);

int GetScreenBitsPerPixel(const platform::TDisplay& display);

// The entries of the screen's palette that a program may set: all 256 on a true-colour screen.
int FreePaletteEntryCount(const platform::TDisplay& display);
int FirstFreePaletteEntry(const platform::TDisplay& display);
int LastFreePaletteEntry(const platform::TDisplay& display);

// Puts the system's colours into the entries that are not free, which makes an identity palette.
void CopyStaticColors(const platform::TDisplay& display, platform::TColorTable& colors);

}  // namespace media
