#pragma once

#include <memory>
#include <vector>

#include "core/board/panel_side.h"
#include "core/frame/foreign_object.h"
#include "core/tables/style_layout.h"
#include "media/graphics/frame_image.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace core {

class TWarFrame;

// One of the two screen panels. It composes its background, the board of the frame that it shows
// and its overlays, and must outlive every frame that was attached to it.
class TVisualFrame {
public:
    TVisualFrame(TPanelSide side, int cellSize);
    TVisualFrame(const TVisualFrame&) = delete;
    TVisualFrame& operator=(const TVisualFrame&) = delete;
    ~TVisualFrame();

    TPanelSide Side() const { return Side_; }
    bool Visible() const { return Visible_; }
    bool UpsideDown() const { return UpsideDown_; }
    TWarFrame* WarFrame() const { return WarFrame_; }
    media::TSpeedBitmap& BoardBitmap() { return BoardBitmap_; }
    const media::TSpeedBitmap& Composition() const { return Composition_; }

    // Takes the colours of the style's background, and its mix table.
    void PrepareBitmaps(const media::TSpeedBitmap& styleBitmap,
                        const std::shared_ptr<const media::TMixTable>& mixTable);
    void ReleaseMixTable();

    // The picture behind the board; colour 0 without one.
    void SetBackground(std::unique_ptr<media::TFrameImage> background);

    // Null for none, which must be set before the box is destroyed.
    void SetPaintBox(platform::TPaintBox* paintBox);
    void PlaceOnForm(const TLayoutInfo& layout, bool playScreen);

    // Null shows no board.
    void SetWarFrame(TWarFrame* frame);

    // Does not repaint.
    void SetVisible(bool visible) { Visible_ = visible; }
    void SetUpsideDown(bool upsideDown);

    void AddForeignObject(const TForeignObject& overlay);
    void ClearForeignObjects() { Overlays_.clear(); }

    void Paint();

    // Shows a part of the board bitmap that has changed.
    void InvalidateRect(const platform::TRect& rect);

private:
    void ComposeBoard(const platform::TRect& clip);

    TPanelSide Side_;
    bool Visible_ = false;
    bool UpsideDown_ = false;
    platform::TPaintBox* PaintBox_ = nullptr;
    media::TSpeedBitmap BoardBitmap_;
    media::TSpeedBitmap Composition_;
    std::unique_ptr<media::TFrameImage> Background_;
    TWarFrame* WarFrame_ = nullptr;
    std::vector<TForeignObject> Overlays_;
};

}  // namespace core
