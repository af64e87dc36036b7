/*
 * Translates the pixel layout of a style at one window size into drawing units. MakeStage builds
 * both sides through MakeSide, and InUnits divides pixel rectangles by WindowZoom, so painters can
 * use the same coordinates at every size.
 */
#include "assets/styles/stage.h"

namespace assets {
namespace {

TStageSide MakeSide(const core::TSideLayout& layout, platform::TPoint board, double inwards,
                    core::TWindowSize size) {
    const platform::TRect well = platform::MakeBounds(board, core::WindowMetrics(size).BoardSize());
    // Without a caption the value is united with itself, which leaves its own bounds.
    const platform::TRect score = platform::UnionRectBounds(
        layout.Value.Bounds(), layout.Caption.value_or(layout.Value).Bounds());
    TStageSide side{.Well = InUnits(well, size),
                    .Score = InUnits(score, size),
                    .Ticker = InUnits(layout.Ticker.Bounds(), size),
                    .Inwards = inwards};
    if (layout.BullHead) {
        // BullHead counts from the board's corner. kMuzzle starts at x = -21, so a head whose left
        // edge is at 100 has its Muzzle at 121.
        side.Muzzle = InUnits(well.Offset(*layout.BullHead), size).topLeft() - kMuzzle.topLeft();
    }
    return side;
}

}  // namespace

float WindowZoom(core::TWindowSize size) {
    // kWindow.width() is a double, so nothing is cut off: a window 1000 pixels wide gives 1.25.
    return static_cast<float>(core::WindowMetrics(size).Window.Width / kWindow.width());
}

QRectF InUnits(const platform::TRect& pixels, core::TWindowSize size) {
    const double zoom = WindowZoom(size);
    return {pixels.Left / zoom, pixels.Top / zoom, pixels.Width() / zoom, pixels.Height() / zoom};
}

TStage MakeStage(core::TStyleId style, core::TWindowSize size) {
    const core::TStyleLayout& layout = core::StyleLayout(style, size);
    TStage stage{.Sides{MakeSide(layout.Sides[0], layout.Layout.LeftBoard, 1, size),
                        MakeSide(layout.Sides[1], layout.Layout.RightBoard, -1, size)}};
    if (layout.StyleTicker) {
        stage.StyleTicker = InUnits(layout.StyleTicker->Bounds(), size);
    }
    stage.Axis = (stage.Sides[0].Well.right() + stage.Sides[1].Well.left()) / 2;
    return stage;
}

}  // namespace assets
