#pragma once

#include "platform/display.h"

namespace platform {

// The primary screen, in the pixels that windows are measured in.
class TDesktopDisplay final : public TDisplay {
public:
    TSize ScreenSize() const override;
    int BitsPerPixel() const override;
};

}  // namespace platform
