#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "media/graphics/sprite_image.h"
#include "platform/bytes.h"

namespace media {

// A sprite whose frames lie in memory, each as Width x Height bytes from the top row down.
class TFrameImage final : public TSpriteImage {
public:
    // The limit of AddFrames; a stream may hold more.
    static constexpr int kMaxFrames = 300;

    using TSpriteImage::TSpriteImage;

    // Raise EReadError for damaged data.
    static std::unique_ptr<TFrameImage> CreateFromStream(platform::TByteReader& stream);
    static std::unique_ptr<TFrameImage> CreateFromFile(const std::filesystem::path& path);
    void SaveToStream(platform::TByteWriter& stream) const override;

    int FrameCount() const override { return static_cast<int>(Frames_.size()); }

    // Each frame has FrameSize bytes.
    void AddFrames(std::vector<platform::TBytes> frames);
    void AddFrame(platform::TBytes frame);
    void DeleteFrames(int start, int count);

    uint8_t* PixelAddr(int x, int y, int frame) { return Frames_[frame].data() + y * Width() + x; }
    const uint8_t* PixelAddr(int x, int y, int frame) const {
        return Frames_[frame].data() + y * Width() + x;
    }
    void SetPixel(int x, int y, int frame, uint8_t value) override {
        *PixelAddr(x, y, frame) = value;
    }
    uint8_t GetPixel(int x, int y, int frame) const override { return *PixelAddr(x, y, frame); }

    void DrawInMode(TDrawMode mode, int x, int y, int frame, const platform::TRect& clipRect,
                    TSpeedBitmap& dest) const override;

private:
    std::vector<platform::TBytes> Frames_;
};

}  // namespace media
