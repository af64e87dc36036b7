/*
 * Matches colours to table entries and updates a palette of fixed size. Both public searches share
 * one template, which compares red, green and blue only.
 */
#include "platform/palette.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

template <typename TEntry>
int FindNearest(std::span<const TEntry> entries, TRgbQuad color) {
    int nearest = 0;
    int least = std::numeric_limits<int>::max();
    // The distance is the sum of squares: differences of 3, -4 and 0 give 25. An exact match ends
    // the search, and of equally near entries the first stays.
    for (size_t index = 0; index < entries.size() && least > 0; ++index) {
        const int red = entries[index].Red - color.Red;
        const int green = entries[index].Green - color.Green;
        const int blue = entries[index].Blue - color.Blue;
        const int distance = red * red + green * green + blue * blue;
        if (distance < least) {
            least = distance;
            nearest = static_cast<int>(index);
        }
    }
    return nearest;
}

}  // namespace

int NearestIndex(std::span<const TRgbQuad> colors, TRgbQuad color) {
    return FindNearest(colors, color);
}

TPalette::TPalette(std::span<const TPaletteEntry> entries)
    : Size_(std::min(entries.size(), Entries_.size())) {
    SetEntries(0, entries);
}

void TPalette::SetEntries(int first, std::span<const TPaletteEntry> entries) {
    // With 16 entries, `first` 14 and 4 new ones, the end is min(16, 18), so only 14 and 15 are
    // set.
    for (size_t index = first; index < std::min(Size_, first + entries.size()); ++index) {
        Entries_[index] = entries[index - first];
    }
}

void TPalette::Animate(int first, std::span<const TPaletteEntry> entries) {
    for (size_t index = first; index < std::min(Size_, first + entries.size()); ++index) {
        TPaletteEntry& entry = Entries_[index];
        if ((entry.Flags & TPaletteEntry::kReserved) != 0) {
            // The entry's own flags are passed on, not those of the new colour, so that it stays
            // reserved for the next call.
            entry = ToEntry(ToQuad(entries[index - first]), entry.Flags);
        }
    }
}

int TPalette::NearestIndex(TColor color) const {
    return FindNearest(Entries(), ToQuad(color));
}

}  // namespace platform
