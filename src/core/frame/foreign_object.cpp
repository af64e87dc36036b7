/*
 * Draws one frame of a borrowed image at a fixed place and cycles through its frames.
 */
#include "core/frame/foreign_object.h"

namespace core {

void TForeignObject::Advance() {
    // The test also avoids a division by zero for an image without frames.
    if (Image_->FrameCount() > 1) {
        CurrentFrame_ = (CurrentFrame_ + 1) % Image_->FrameCount();
    }
}

void TForeignObject::Draw(const platform::TRect& clip, media::TSpeedBitmap& dest) const {
    Image_->DrawInMode(DrawMode_, Position_.X, Position_.Y, CurrentFrame_, clip, dest);
}

}  // namespace core
