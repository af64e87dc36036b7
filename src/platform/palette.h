#pragma once

#include <span>

#include "platform/colors.h"

namespace platform {

// The first of the entries closest to `color`; 0 for an empty table.
int NearestIndex(std::span<const TRgbQuad> colors, TRgbQuad color);

// A palette object: the colours as the screen is asked to show them.
class TPalette {
public:
    // Takes at most 256 entries.
    explicit TPalette(std::span<const TPaletteEntry> entries);

    std::span<const TPaletteEntry> Entries() const { return std::span(Entries_).first(Size_); }

    // Both ignore what lies beyond the palette's size. Animate changes only the colours of entries
    // flagged kReserved.
    void SetEntries(int first, std::span<const TPaletteEntry> entries);
    void Animate(int first, std::span<const TPaletteEntry> entries);

    int NearestIndex(TColor color) const;

private:
    TPaletteEntries Entries_{};
    size_t Size_;
};

}  // namespace platform
