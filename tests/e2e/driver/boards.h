#pragma once

#include "core/board/panel_side.h"
#include "core/tables/style_layout.h"
#include "tests/e2e/driver/screen.h"

namespace tests {

// Where a board of the play screen lies on the screen.
platform::TRect BoardBounds(const TWindow& playScreen, core::TPanelSide side,
                            core::TStyleId style = core::TStyleId::Mystic);

}  // namespace tests
