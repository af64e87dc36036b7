/*
 * Collects changed areas into one dirty rectangle and draws them later in one go. Invalidation
 * only records; RedrawChanges clips the rectangle to the board, repaints it from the arena's cells
 * and piece, and reports it through OnRect. The mini board has its own stale flag, so it is
 * refreshed even while this view is hidden.
 */
#include "core/board/arena_view.h"

#include <utility>

#include "core/board/arena.h"
#include "core/board/wizard_piece.h"

namespace core {

void TArenaView::SetVisible(bool visible) {
    Visible_ = visible;
    Redraw();
}

void TArenaView::SetBitmap(media::TSpeedBitmap& bitmap) {
    Bitmap_ = &bitmap;
    Redraw();
}

void TArenaView::SetMiniBoard(TMiniBoard* miniBoard) {
    MiniBoard_ = miniBoard;
    MiniBoardStale_ = true;
}

void TArenaView::InvalidateCell(TCell cell) {
    MiniBoardStale_ = true;
    InvalidateRect(CellRect(cell));
}

void TArenaView::InvalidateRect(const platform::TRect& rect) {
    if (Visible_ && rect.HasArea()) {
        // Keeps a single bounding rectangle, so changes in two opposite corners repaint the whole
        // board.
        DirtyRect_ = DirtyRect_.HasArea() ? platform::UnionRectBounds(DirtyRect_, rect) : rect;
    }
}

void TArenaView::RedrawChanges() {
    const platform::TRect rect =
        platform::IntersectRect(std::exchange(DirtyRect_, {}), BoardRect());
    if (Visible_ && Bitmap_ != nullptr && rect.HasArea()) {
        RedrawRect(rect);
        if (OnRect) {
            OnRect(rect);
        }
    }
    if (std::exchange(MiniBoardStale_, false) && MiniBoard_ != nullptr) {
        RefreshMiniBoard();
    }
}

void TArenaView::Redraw() {
    // The full redraw covers any pending changes, so RedrawChanges need not repeat them.
    DirtyRect_ = {};
    if (Visible_ && Bitmap_ != nullptr) {
        RedrawRect(BoardRect());
    }
}

platform::TRect TArenaView::CellRect(TCell cell) const {
    return platform::MakeBounds((cell.Col - 1) * CellSize_, (cell.Row - 1) * CellSize_, CellSize_,
                                CellSize_);
}

platform::TRect TArenaView::BoardRect() const {
    return {0, 0, kBoardColumns * CellSize_, kBoardRows * CellSize_};
}

void TArenaView::RedrawRect(const platform::TRect& rect) {
    Bitmap_->Fill(rect, 0);
    const TCell first{rect.Left / CellSize_ + 1, rect.Top / CellSize_ + 1};
    // Right and Bottom are exclusive: with cells of 24 pixels, a rectangle from 24 to 72 covers
    // columns 2 and 3, not 4.
    const TCell last{(rect.Right - 1) / CellSize_ + 1, (rect.Bottom - 1) / CellSize_ + 1};
    for (int row = first.Row; row <= last.Row; ++row) {
        for (int col = first.Col; col <= last.Col; ++col) {
            if (const TCellValue value = Arena_.GetCell({col, row}); value != 0) {
                const platform::TRect square = CellRect({col, row});
                Arena_.UnitOf(value).Draw(square.TopLeft(), platform::IntersectRect(square, rect),
                                          *Bitmap_);
            }
        }
    }
    // Drawn last, so that the piece lies over the cells.
    if (const TWizardPiece* piece = Arena_.Piece()) {
        piece->Draw(rect, *Bitmap_);
    }
}

void TArenaView::RefreshMiniBoard() {
    TMiniBoardColours colours;
    for (size_t index = 0; index < colours.Values.size(); ++index) {
        // Both grids use the same index; empty cells keep the default colour.
        if (const TCellValue value = Arena_.Cells().Values[index]; value != 0) {
            colours.Values[index] = Arena_.UnitOf(value).Colour();
        }
    }
    MiniBoard_->ShowCells(colours);
}

}  // namespace core
