#pragma once

#include "media/graphics/draw_mode.h"
#include "media/graphics/frame_image.h"
#include "platform/geometry.h"

namespace core {

// A picture that lies over a board or a panel. The image must outlive it.
class TForeignObject {
public:
    TForeignObject(const media::TFrameImage& image, media::TDrawMode drawMode,
                   platform::TPoint position)
        : Image_(&image), DrawMode_(drawMode), Position_(position) {}

    int CurrentFrame() const { return CurrentFrame_; }
    void Advance();
    void Draw(const platform::TRect& clip, media::TSpeedBitmap& dest) const;

private:
    const media::TFrameImage* Image_;
    media::TDrawMode DrawMode_;
    platform::TPoint Position_;
    int CurrentFrame_ = 0;
};

}  // namespace core
