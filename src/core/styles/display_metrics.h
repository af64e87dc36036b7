#pragma once

#include "core/tables/window_sizes.h"
#include "platform/geometry.h"

namespace core {

// The game's window on a screen of some size. It is chosen once, at start-up.
struct TDisplayMetrics : TWindowMetrics {
    explicit TDisplayMetrics(platform::TSize screen);

    platform::TSize Screen;
    TWindowSize WindowSize;
    bool FullScreen;                // the screen is exactly the window's size
    platform::TPoint WindowOrigin;  // centres the window
};

}  // namespace core
