#pragma once

#include "platform/colors.h"
#include "platform/geometry.h"

namespace platform {

// The screen that the game is shown on.
class TDisplay {
public:
    virtual ~TDisplay() = default;

    virtual TSize ScreenSize() const = 0;
    virtual int BitsPerPixel() const = 0;

    // These three matter on a palette screen only, where the system keeps the entries at both ends
    // of its palette for itself: all of its reserved colours, or without static colours just two.
    virtual int ReservedColorCount() const { return 0; }
    virtual bool HasStaticColors() const { return true; }
    virtual TPaletteEntries SystemPalette() const { return {}; }

    bool IsPaletteScreen() const { return BitsPerPixel() == 8; }
};

}  // namespace platform
