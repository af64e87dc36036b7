#pragma once

#include <functional>

#include "core/board/cell.h"
#include "core/board/mini_board.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/geometry.h"

namespace core {

class TArena;

// The picture of an arena and its falling piece. The rules only say what has changed; drawing
// follows in RedrawChanges, always from the board as it then stands.
class TArenaView {
public:
    TArenaView(const TArena& arena, int cellSize) : Arena_(arena), CellSize_(cellSize) {}

    // Hears of each rectangle of the bitmap that RedrawChanges has drawn anew.
    std::function<void(const platform::TRect&)> OnRect;

    int CellSize() const { return CellSize_; }
    bool Visible() const { return Visible_; }

    // Other boards may share the bitmap, so a hidden view never touches it.
    void SetVisible(bool visible);
    void SetBitmap(media::TSpeedBitmap& bitmap);

    // Null for none.
    void SetMiniBoard(TMiniBoard* miniBoard);

    void InvalidateCell(TCell cell);
    void InvalidateRect(const platform::TRect& rect);
    void RedrawChanges();

    // Draws the whole board for a caller that is about to show all of it.
    void Redraw();

private:
    platform::TRect CellRect(TCell cell) const;
    platform::TRect BoardRect() const;
    void RedrawRect(const platform::TRect& rect);
    void RefreshMiniBoard();

    const TArena& Arena_;
    int CellSize_;
    bool Visible_ = false;
    media::TSpeedBitmap* Bitmap_ = nullptr;
    TMiniBoard* MiniBoard_ = nullptr;
    platform::TRect DirtyRect_;
    bool MiniBoardStale_ = false;
};

}  // namespace core
