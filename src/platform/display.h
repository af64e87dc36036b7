#pragma once

#include "platform/geometry.h"

namespace platform {

// The screen that the game is shown on.
class TDisplay {
public:
    virtual ~TDisplay() = default;

    virtual TSize ScreenSize() const = 0;
    virtual int BitsPerPixel() const = 0;

    bool IsPaletteScreen() const { return BitsPerPixel() == 8; }
};

}  // namespace platform
