/*
 * Converts colours between palette entries and RGB quads, reads them from palettes, surfaces and
 * the display, and works out which entries a screen keeps for itself. The free range and the
 * copying of static colours rest on one count, so they agree with each other. Reads from a palette
 * stop at its end, whereas the plain array conversions trust the caller's range.
 */
#include "media/graphics/palettes.h"

#include <algorithm>

namespace media {
namespace {

using platform::kPaletteSize;
using platform::TPaletteEntry;
using platform::TRgbQuad;

constexpr TLogPalette kBlackPalette = [] {
    TLogPalette palette;
    palette.Entries.fill({.Flags = TPaletteEntry::kReserved});
    return palette;
}();

void SetFlags(std::span<TPaletteEntry> entries, uint8_t flags) {
    for (TPaletteEntry& entry : entries) {
        entry.Flags = flags;
    }
}

// How many entries the system keeps, half of them at each end of the palette.
int StaticColorCount(const platform::TDisplay& display) {
    const int reserved = display.ReservedColorCount();
    if (reserved <= 0) {
        return 0;
    }
    // Without static colours just one entry at each end stays reserved. The cap at 256 keeps the
    // free count from going below zero.
    return display.HasStaticColors() ? std::min(reserved, kPaletteSize) : 2;
}

}  // namespace

const TLogPalette& BlackLogPalette() {
    return kBlackPalette;
}

void PaletteEntriesToRgbQuads(int first, int count, std::span<const TPaletteEntry> entries,
                              std::span<TRgbQuad> quads) {
    for (int index = first; index < first + count; ++index) {
        quads[index] = ToQuad(entries[index]);
    }
}

void RgbQuadsToPaletteEntries(int first, int count, std::span<const TRgbQuad> quads,
                              std::span<TPaletteEntry> entries) {
    for (int index = first; index < first + count; ++index) {
        entries[index] = ToEntry(quads[index], entries[index].Flags);
    }
}

void ReadPaletteEntries(const platform::TPalette& palette, int first, int count, bool keepFlags,
                        std::span<TPaletteEntry> dest) {
    // Turns negative when `first` lies beyond the palette, and then nothing is read. With 16
    // entries, first 10 and count 20, six entries are copied and the rest of `dest` stays as it
    // was.
    const int available = static_cast<int>(palette.Entries().size()) - first;
    for (int index = 0; index < std::min(count, available); ++index) {
        const TPaletteEntry entry = palette.Entries()[first + index];
        // The way through a quad drops the source's flags, so that those already in `dest` can be
        // put back.
        dest[index] = keepFlags ? ToEntry(ToQuad(entry), dest[index].Flags) : entry;
    }
}

void PaletteToRgbQuads(const platform::TPalette& palette, int first, int count,
                       std::span<TRgbQuad> quads) {
    const int available = static_cast<int>(palette.Entries().size()) - first;
    // The quads are filled from index `first`, not from 0 as in ReadPaletteEntries.
    PaletteEntriesToRgbQuads(first, std::min(count, available), palette.Entries(), quads);
}

void SystemPaletteToRgbQuads(const platform::TDisplay& display, int first, int count,
                             std::span<TRgbQuad> quads) {
    PaletteToRgbQuads(platform::TPalette(display.SystemPalette()), first, count, quads);
}

void MarkEntriesReserved(int first, int count, std::span<TPaletteEntry> entries) {
    SetFlags(entries.subspan(first, count), TPaletteEntry::kReserved);
}

void MarkEntriesNoCollapse(int first, int count, std::span<TPaletteEntry> entries) {
    SetFlags(entries.subspan(first, count), TPaletteEntry::kNoCollapse);
}

platform::TPalette GetDCPalette(const platform::TSurface& surface) {
    const platform::TPixelFormat format = surface.Pixels().Format;
    // The local array has 256 places, so an indexed surface may bring no more colours than that.
    const int count = format.IsIndexed() ? static_cast<int>(format.ColorTable.size()) : 0;
    platform::TPaletteEntries entries{};
    RgbQuadsToPaletteEntries(0, count, format.ColorTable, entries);
    return platform::TPalette(std::span(entries).first(count));
}

int GetScreenBitsPerPixel(const platform::TDisplay& display) {
    return display.BitsPerPixel();
}

int FreePaletteEntryCount(const platform::TDisplay& display) {
    return kPaletteSize - StaticColorCount(display);
}

int FirstFreePaletteEntry(const platform::TDisplay& display) {
    return StaticColorCount(display) / 2;
}

int LastFreePaletteEntry(const platform::TDisplay& display) {
    // With 20 static colours the free entries are 10 to 245, 236 in all.
    return kPaletteSize - 1 - StaticColorCount(display) / 2;
}

void CopyStaticColors(const platform::TDisplay& display, platform::TColorTable& colors) {
    // Zero on a true-colour screen, so nothing is copied there. With 20 static colours, entries 0
    // to 9 and 246 to 255 are replaced and those between are kept.
    const int atEachEnd = FirstFreePaletteEntry(display);
    SystemPaletteToRgbQuads(display, 0, atEachEnd, colors);
    SystemPaletteToRgbQuads(display, LastFreePaletteEntry(display) + 1, atEachEnd, colors);
}

}  // namespace media
