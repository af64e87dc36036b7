/*
 * Declares the control that plays through a FLI decoder it owns. Frame numbers and the range are
 * not stored here but asked of the decoder, with 0 as the answer while there is none.
 */
#pragma once

#include <istream>
#include <memory>

#include "media/animation/fli_player.h"
#include "media/controls/anim_player.h"

namespace media {

// Plays FLI and FLC animations.
class TFlicPlayer final : public TAnimPlayer {
public:
    explicit TFlicPlayer(TAnimContext context, QWidget* parent = nullptr);

    void LoadFromStream(std::unique_ptr<std::istream> stream) override;
    void Unload() override;
    bool PlaysFromMemory() const { return Decoder_ && Decoder_->Frames().InMemory(); }

    int CurrentFrame() const override { return Decoder_ ? Decoder_->CurrentFrame() : 0; }
    int FrameCount() const override { return Decoder_ ? Decoder_->Header().Frames : 0; }
    int StartingFrame() const override { return Decoder_ ? Decoder_->FirstFrame : 0; }
    int EndingFrame() const override { return Decoder_ ? Decoder_->LastFrame : 0; }
    bool Keyframed() const override { return false; }
    void SetStartingFrame(int frame) override;
    void SetEndingFrame(int frame) override;
    void SeekFrame(int frame) override;
    void ResetRange() override;

protected:
    bool DecodeNextFrame() override;
    // Needs a loaded decoder, unlike the getters above, which check for one.
    int NaturalDelay() const override { return Decoder_->GetFrameDelay(); }

private:
    void AttachDecoder();
    void TakeColors(TFlicChunkType type, platform::TByteView data);

    std::unique_ptr<TFliPlayer> Decoder_;
    // Raised by the decoder's loop callback; DecodeNextFrame returns it and lowers it again.
    bool Looped_ = false;
};

}  // namespace media
