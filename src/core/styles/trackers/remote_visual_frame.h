#pragma once

#include "core/board/mini_board.h"
#include "media/graphics/frame_image.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace core {

// A remote player's board in miniature, stretched into a rectangle of a canvas.
class TRemoteVisualFrame final : public TMiniBoard {
public:
    // It takes the colours of `background`.
    TRemoteVisualFrame(platform::TSurface& canvas, const platform::TRect& rect,
                       const media::TSpeedBitmap& background);

    void ShowCells(const TMiniBoardColours& colours) override;
    void ShowDeath(const media::TFrameImage& picture);
    void Paint();

private:
    platform::TSurface& Canvas_;
    platform::TRect Rect_;
    media::TSpeedBitmap Bitmap_{kBoardColumns, -kBoardRows, 8};
};

}  // namespace core
