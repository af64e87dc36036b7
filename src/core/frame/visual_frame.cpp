/*
 * Composes the picture of one side of the game and puts it on a paint box. InvalidateRect is the
 * centre: within a clip it layers background, board and overlays in Composition_ and copies the
 * result out. Paint first has the attached war frame redraw itself and then composes the full
 * area. Changes of frame, orientation or overlays end in Paint, while a hidden panel composes
 * nothing.
 */
#include "core/frame/visual_frame.h"

#include <utility>

#include "core/board/cell.h"
#include "core/frame/war_frame.h"
#include "media/graphics/buffer_draw.h"

namespace core {
namespace {

constexpr int kBitsPerPixel = 8;

// In a framed window the background, and so the boards, lie this many pixels lower.
constexpr int kFramedOffset = 2;

void CopyInMode(media::TDrawMode mode, const media::TSpeedBitmap& source, media::TSpeedBitmap& dest,
                const platform::TRect& clip) {
    // There is no default case, so a new draw mode needs its own case here or the board will not
    // be copied at all.
    switch (mode) {
        case media::TDrawMode::Plain:
        case media::TDrawMode::Solid:
            media::BufferTransCopy(source, dest, 0, 0, clip);
            break;
        case media::TDrawMode::Glassed:
            media::BufferGlassCopy(source, dest, 0, 0, clip);
            break;
        case media::TDrawMode::Shaded:
            media::BufferShadeCopy(source, dest, 0, 0, clip);
            break;
    }
}

}  // namespace

// Both bitmaps have the same size, so one clip rectangle serves for composing and for the final
// copy.
TVisualFrame::TVisualFrame(TPanelSide side, int cellSize)
    : Side_(side),
      BoardBitmap_(cellSize * kBoardColumns, -cellSize * kBoardRows, kBitsPerPixel),
      Composition_(cellSize * kBoardColumns, -cellSize * kBoardRows, kBitsPerPixel) {}

TVisualFrame::~TVisualFrame() {
    // The paint handler captures this object, so it has to be removed before the object goes. The
    // paint box must therefore still exist here or have been detached earlier.
    SetPaintBox(nullptr);
}

void TVisualFrame::PrepareBitmaps(const media::TSpeedBitmap& styleBitmap,
                                  const std::shared_ptr<const media::TMixTable>& mixTable) {
    const auto colours = styleBitmap.ColorTable();
    // Both bitmaps get the same colours, so a pixel index copied from one to the other keeps its
    // meaning.
    for (media::TSpeedBitmap* bitmap : {&BoardBitmap_, &Composition_}) {
        bitmap->ChangePaletteEntries(0, static_cast<int>(colours.size()), colours);
        bitmap->Palette()->SetMixTable(mixTable);
    }
    BoardBitmap_.Fill(BoardBitmap_.ClientRect(), 0);
}

void TVisualFrame::ReleaseMixTable() {
    BoardBitmap_.Palette()->SetMixTable(nullptr);
    Composition_.Palette()->SetMixTable(nullptr);
}

void TVisualFrame::SetBackground(std::unique_ptr<media::TFrameImage> background) {
    Background_ = std::move(background);
}

void TVisualFrame::SetPaintBox(platform::TPaintBox* paintBox) {
    // The old box is released first; otherwise it would go on calling a panel that no longer draws
    // on it.
    if (PaintBox_ != nullptr) {
        PaintBox_->SetOnPaint({});
    }
    PaintBox_ = paintBox;
    if (PaintBox_ != nullptr) {
        PaintBox_->SetOnPaint([this] { Paint(); });
    }
}

void TVisualFrame::PlaceOnForm(const TLayoutInfo& layout, bool playScreen) {
    if (PaintBox_ != nullptr) {
        const platform::TPoint origin =
            Side_ == TPanelSide::Left ? layout.LeftBoard : layout.RightBoard;
        PaintBox_->SetBounds(Composition_.ClientRect().Offset(
            {origin.X, origin.Y + (playScreen ? 0 : kFramedOffset)}));
    }
}

void TVisualFrame::SetWarFrame(TWarFrame* frame) {
    if (frame == WarFrame_) {
        return;
    }
    if (WarFrame_ != nullptr) {
        WarFrame_->SetVisible(false);
    }
    // The member is set before the calls below, so a repaint requested from within them already
    // composes the new frame.
    WarFrame_ = frame;
    if (frame != nullptr) {
        frame->AttachPanel(*this);
        frame->SetVisible(true);
        // Assigned directly, since the Paint below covers the change. Without a frame the last
        // orientation stays.
        UpsideDown_ = frame->UpsideDown();
    }
    Paint();
}

void TVisualFrame::SetUpsideDown(bool upsideDown) {
    // The exchange returns the former value, so setting the same orientation again costs no
    // repaint.
    if (std::exchange(UpsideDown_, upsideDown) != upsideDown) {
        Paint();
    }
}

void TVisualFrame::AddForeignObject(const TForeignObject& overlay) {
    // The panel keeps its own copy, so advancing the caller's object later does not change the
    // frame shown here.
    Overlays_.push_back(overlay);
    Paint();
}

void TVisualFrame::Paint() {
    if (Visible_ && WarFrame_ != nullptr) {
        WarFrame_->Redraw();
    }
    InvalidateRect(Composition_.ClientRect());
}

void TVisualFrame::InvalidateRect(const platform::TRect& rect) {
    if (!Visible_) {
        return;
    }
    const int height = Composition_.Height();
    // Callers give the rectangle for the upright board. Upside down it is mirrored: at a height of
    // 320, rows 32 to 64 become 256 to 288.
    const platform::TRect clip = UpsideDown_ ? platform::TRect{rect.Left, height - rect.Bottom,
                                                               rect.Right, height - rect.Top}
                                             : rect;
    // Every layer must cover the clip afresh, because Composition_ still holds the previous
    // picture. Overlays come last and so lie on top; they and the background are not turned with
    // the board.
    if (Background_) {
        Background_->DrawSolid(0, 0, 0, clip, Composition_);
    } else {
        Composition_.Fill(clip, 0);
    }
    if (WarFrame_ != nullptr) {
        ComposeBoard(clip);
    }
    for (const TForeignObject& overlay : Overlays_) {
        overlay.Draw(clip, Composition_);
    }
    if (PaintBox_ != nullptr) {
        Composition_.ClipDrawOnCanvas(*PaintBox_, 0, 0, clip);
    }
}

void TVisualFrame::ComposeBoard(const platform::TRect& clip) {
    // The board is flipped in place for the copy and flipped back afterwards, so that later
    // drawing finds it upright. The two calls must stay paired, with no early return between them.
    if (UpsideDown_) {
        media::FlipSpeedBitmap(BoardBitmap_);
    }
    CopyInMode(WarFrame_->DrawMode(), BoardBitmap_, Composition_, clip);
    if (UpsideDown_) {
        media::FlipSpeedBitmap(BoardBitmap_);
    }
}

}  // namespace core
