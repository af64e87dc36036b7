#pragma once

#include "platform/display.h"

namespace tests {

// A screen of 256 colours whose system palette is one colour throughout.
struct TPaletteScreen final : platform::TDisplay {
    static constexpr platform::TRgbQuad kSystemColor{1, 2, 3};

    platform::TSize ScreenSize() const override { return {640, 480}; }
    int BitsPerPixel() const override { return 8; }
    int ReservedColorCount() const override { return 20; }
    bool HasStaticColors() const override { return StaticColors; }
    platform::TPaletteEntries SystemPalette() const override {
        platform::TPaletteEntries entries;
        entries.fill(ToEntry(kSystemColor));
        return entries;
    }

    bool StaticColors = true;
};

}  // namespace tests
