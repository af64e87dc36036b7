#pragma once

#include <cstdint>
#include <filesystem>

#include "media/graphics/draw_mode.h"
#include "platform/bytes.h"
#include "platform/geometry.h"

namespace media {

class TSpeedBitmap;

// A picture of equally sized frames, whose pixels are indices into the palette of the 8-bit bitmap
// that it is drawn into.
class TSpriteImage {
public:
    TSpriteImage(int width, int height) : Width_(width), Height_(height) {}
    virtual ~TSpriteImage() = default;

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    int FrameSize() const { return Width_ * Height_; }
    virtual int FrameCount() const = 0;

    virtual void SaveToStream(platform::TByteWriter& stream) const = 0;
    void SaveToFile(const std::filesystem::path& path) const;

    // Places and frames are not checked.
    virtual void SetPixel(int x, int y, int frame, uint8_t value) = 0;
    virtual uint8_t GetPixel(int x, int y, int frame) const = 0;

    // The clip is in the destination's pixels, and is cut to it. The glassed and the shaded mode
    // need the destination's mix table.
    virtual void DrawInMode(TDrawMode mode, int x, int y, int frame,
                            const platform::TRect& clipRect, TSpeedBitmap& dest) const = 0;

    void Draw(int x, int y, int frame, const platform::TRect& clipRect, TSpeedBitmap& dest) const {
        DrawInMode(TDrawMode::Plain, x, y, frame, clipRect, dest);
    }
    void DrawSolid(int x, int y, int frame, const platform::TRect& clipRect,
                   TSpeedBitmap& dest) const {
        DrawInMode(TDrawMode::Solid, x, y, frame, clipRect, dest);
    }
    void DrawGlassed(int x, int y, int frame, const platform::TRect& clipRect,
                     TSpeedBitmap& dest) const {
        DrawInMode(TDrawMode::Glassed, x, y, frame, clipRect, dest);
    }
    void DrawShaded(int x, int y, int frame, const platform::TRect& clipRect,
                    TSpeedBitmap& dest) const {
        DrawInMode(TDrawMode::Shaded, x, y, frame, clipRect, dest);
    }

private:
    int Width_;
    int Height_;
};

}  // namespace media
