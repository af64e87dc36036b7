/*
 * Keeps a sprite as a list of equally sized frames of one byte per pixel, stored in a stream as
 * width, height and count followed by the raw frames. Frames enter through CreateFromStream or
 * AddFrames, which both hold them to FrameSize bytes, and DrawInMode relies on that when it passes
 * a frame to CopyBlock. Faulty calls fail an assertion, while damaged streams raise EReadError.
 */
#include "media/graphics/frame_image.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "media/graphics/block_copy.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace media {
namespace {

constexpr std::string_view kUnit = "Images";

// In pixels: beyond any screen, and little enough that sizes and places cannot overflow.
constexpr int kMaxSide = 1 << 15;

struct TModeFaults {
    std::string_view BadFrame;
    std::string_view NoMixTable;  // empty where the mode needs none
};

// By draw mode.
constexpr std::array kModeFaults{
    TModeFaults{"Bad frame specified in TSpriteImage.Draw!!"},
    TModeFaults{"Bad frame specified in TSpriteImage.DrawSolid!!"},
    TModeFaults{"Bad frame specified in TSpriteImage.DrawGlassed!!",
                "MixTable is nil in TSpriteImage.DrawGlassed"},
    TModeFaults{"Bad frame specified in TSpriteImage.DrawShaded!!",
                "MixTable is nil in TSpriteImage.DrawShaded"},
};

// Checked before frames are allocated: ten frames of 64 x 64 need 40960 bytes left in the stream.
// With sides up to 32768 and an int count, the product stays inside 64 bits.
bool FitsIn(size_t bytes, int width, int height, int count) {
    if (std::min({width, height, count}) < 0 || std::max(width, height) > kMaxSide) {
        return false;
    }
    const int64_t frameSize = int64_t{width} * height;
    // Frames without pixels take no bytes, so the stream's size cannot bound their number.
    return frameSize == 0 ? count <= TFrameImage::kMaxFrames
                          : std::cmp_less_equal(frameSize * count, bytes);
}

}  // namespace

std::unique_ptr<TFrameImage> TFrameImage::CreateFromStream(platform::TByteReader& stream) {
    const int width = stream.ReadI32();
    const int height = stream.ReadI32();
    const int count = stream.ReadI32();
    if (!FitsIn(stream.Remaining(), width, height, count)) {
        throw platform::EReadError();
    }
    auto image = std::make_unique<TFrameImage>(width, height);
    for (int frame = 0; frame < count; ++frame) {
        const platform::TByteView pixels = stream.ReadBytes(image->FrameSize());
        image->Frames_.emplace_back(pixels.begin(), pixels.end());
    }
    return image;
}

std::unique_ptr<TFrameImage> TFrameImage::CreateFromFile(const std::filesystem::path& path) {
    const platform::TBytes bytes = platform::LoadFile(path);
    platform::TByteReader stream(bytes);
    return CreateFromStream(stream);
}

void TFrameImage::SaveToStream(platform::TByteWriter& stream) const {
    stream.WriteI32(Width());
    stream.WriteI32(Height());
    stream.WriteI32(FrameCount());
    for (const platform::TBytes& frame : Frames_) {
        stream.WriteBytes(frame);
    }
}

void TFrameImage::AddFrames(std::vector<platform::TBytes> frames) {
    platform::Assert(Frames_.size() + frames.size() <= kMaxFrames,
                     "Too much frames added in Images.TFrameImage.AddFrames", kUnit);
    // Both checks come before the first frame is moved, so a refused call adds nothing.
    platform::Assert(
        std::ranges::all_of(frames,
                            [&](const auto& frame) { return std::ssize(frame) == FrameSize(); }),
        "Bad frame size in Images.TFrameImage.AddFrames", kUnit);
    std::ranges::move(frames, std::back_inserter(Frames_));
}

void TFrameImage::AddFrame(platform::TBytes frame) {
    std::vector<platform::TBytes> frames;
    // Moved in by push_back, as an initializer list would copy the pixels.
    frames.push_back(std::move(frame));
    AddFrames(std::move(frames));
}

void TFrameImage::DeleteFrames(int start, int count) {
    platform::Assert(start >= 0 && start < FrameCount(),
                     "Bad index or Count in TFrameImage.DeleteFrames", kUnit);
    const auto first = Frames_.begin() + start;
    // With 5 frames, start 3 and count 10 delete two; a negative count deletes none. The start
    // itself must be an existing frame, so an empty sprite is refused above.
    Frames_.erase(first, first + std::clamp(count, 0, FrameCount() - start));
}

void TFrameImage::DrawInMode(TDrawMode mode, int x, int y, int frame,
                             const platform::TRect& clipRect, TSpeedBitmap& dest) const {
    // The table's order follows the values of TDrawMode, so a new mode needs a row at its place;
    // without it `at` throws.
    const TModeFaults& faults = kModeFaults.at(static_cast<size_t>(mode));
    platform::Assert(frame >= 0 && frame < FrameCount(), faults.BadFrame, kUnit);
    platform::Assert(faults.NoMixTable.empty() || MixTableOf(dest) != nullptr, faults.NoMixTable,
                     kUnit);
    // Frames hold bytes of index, so a bitmap with pixels must be of 8 bits. An empty one passes.
    platform::Assert(dest.Empty() || dest.BitCount() == 8,
                     "Invalid bits per pixel in TSpriteImage.Draw!!", kUnit);
    // Frames have no padding between rows, so the width doubles as the stride.
    CopyBlock({Frames_[frame].data(), Width(), {Width(), Height()}}, mode, {x, y}, clipRect, dest);
}

}  // namespace media
