/*
 * Ties a FLI and FLC decoder to the animation control. Loading builds a decoder, hooks its
 * callbacks and points it at the base class's buffer; after that, a played frame paints into that
 * buffer, while its colour chunks go to the control's palette and the end of the range is noted in
 * a flag. A null decoder stands for an empty player.
 */
#include "media/controls/flic_player.h"

#include <utility>

namespace media {
namespace {

// With pfAuto, files below this size play without file access.
constexpr uint32_t kAutoMemoryLimit = 0x80000;

}  // namespace

TFlicPlayer::TFlicPlayer(TAnimContext context, QWidget* parent)
    : TAnimPlayer(std::move(context), parent) {}

void TFlicPlayer::LoadFromStream(std::unique_ptr<std::istream> stream) {
    Unload();
    try {
        Decoder_ = std::make_unique<TFliPlayer>();
        Decoder_->LoadFromStream(std::move(stream));
        AttachDecoder();
        AnimationLoaded();
    } catch (const std::exception&) {
        // Clears away what was built before the failure, so the caller gets an empty player and no
        // exception.
        Unload();
    }
}

void TFlicPlayer::Unload() {
    TAnimPlayer::Unload();
    Decoder_.reset();
}

void TFlicPlayer::SetStartingFrame(int frame) {
    if (Decoder_) {
        Decoder_->FirstFrame = frame;
    }
}

void TFlicPlayer::SetEndingFrame(int frame) {
    if (Decoder_) {
        Decoder_->LastFrame = frame;
    }
}

void TFlicPlayer::SeekFrame(int frame) {
    try {
        if (Decoder_) {
            Decoder_->SeekFrame(frame);
            update();
        }
    } catch (const platform::EError&) {
        FatalException();
    }
}

void TFlicPlayer::ResetRange() {
    if (Decoder_) {
        Decoder_->ResetRange();
    }
}

// The end of the range is reported only afterwards, because its handler may unload the decoder.
bool TFlicPlayer::DecodeNextFrame() {
    Decoder_->PlayFrame();
    // Reading clears the flag, so one loop is reported with one frame only.
    return std::exchange(Looped_, false);
}

void TFlicPlayer::AttachDecoder() {
    Looped_ = false;
    Decoder_->OnLoop = [this] { Looped_ = true; };
    Decoder_->OnChunk = [this](TFlicChunkType type, platform::TByteView data,
                               const platform::TPixelBuffer&) { TakeColors(type, data); };
    // The limit itself is excluded: with pfAuto, a header size of 524287 loads into memory and
    // 524288 plays from the stream.
    if (PlayFrom == pfMemory ||
        (PlayFrom == pfAuto && Decoder_->Header().Size < kAutoMemoryLimit)) {
        Decoder_->Frames().LoadIntoMemory();
    }
    Decoder_->SetTarget(0, 0, CreateBuffer(Decoder_->FrameSize()));
}

void TFlicPlayer::TakeColors(TFlicChunkType type, platform::TByteView data) {
    platform::TColorTable colors = Colors();
    // Only entries named by the chunk are written, so the copy must start from the present
    // colours.
    DecodeColors(type, data, [&](int index, platform::TRgbQuad color) { colors[index] = color; });
    ChangeColors(colors);
}

}  // namespace media
