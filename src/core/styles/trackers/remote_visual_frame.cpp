/*
 * Keeps one pixel per board cell in a small bitmap and stretches it to the target rectangle
 * whenever it is painted.
 */
#include "core/styles/trackers/remote_visual_frame.h"

namespace core {

TRemoteVisualFrame::TRemoteVisualFrame(platform::TSurface& canvas, const platform::TRect& rect,
                                       const media::TSpeedBitmap& background)
    : Canvas_(canvas), Rect_(rect) {
    Bitmap_.ChangePaletteEntries(0, platform::kPaletteSize, background.ColorTable());
}

void TRemoteVisualFrame::ShowCells(const TMiniBoardColours& colours) {
    for (int row = 1; row <= kBoardRows; ++row) {
        for (int col = 1; col <= kBoardColumns; ++col) {
            // Cells count from 1, pixels from 0.
            Bitmap_.SetPixel(col - 1, row - 1, colours[{col, row}]);
        }
    }
    Paint();
}

void TRemoteVisualFrame::ShowDeath(const media::TFrameImage& picture) {
    // Drawn over the cells in the same bitmap, so it survives repaints until ShowCells overwrites
    // every pixel.
    picture.Draw(0, kBoardRows / 3, 0, Bitmap_.ClientRect(), Bitmap_);
    Paint();
}

void TRemoteVisualFrame::Paint() {
    Bitmap_.StretchDrawOnCanvas(Canvas_, Rect_);
}

}  // namespace core
