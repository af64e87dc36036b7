/*
 * Works out where a board lies on the screen from the play screen's bounds and the style's layout.
 */
#include "tests/e2e/driver/boards.h"

namespace tests {

platform::TRect BoardBounds(const TWindow& playScreen, core::TPanelSide side,
                            core::TStyleId style) {
    using core::TWindowSize;
    // Only a window of exactly the large size counts as large, and any other is taken as small.
    const TWindowSize size = RectSize(playScreen.Bounds) == WindowMetrics(TWindowSize::Large).Window
                                 ? TWindowSize::Large
                                 : TWindowSize::Small;
    const core::TLayoutInfo& layout = StyleLayout(style, size).Layout;
    const platform::TPoint origin =
        side == core::TPanelSide::Left ? layout.LeftBoard : layout.RightBoard;
    // The layout's origin is relative to the window, so the window's corner is added to it.
    return MakeBounds(playScreen.Bounds.TopLeft() + origin, WindowMetrics(size).BoardSize());
}

}  // namespace tests
