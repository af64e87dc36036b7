/*
 * Checks that the fetched chunk is a frame, then paints its sub-chunks onto the target pixels.
 */
#include "media/animation/fli_player.h"

namespace media {

void TFliPlayer::ProcessFrame() {
    platform::TByteReader frame(FrameBuffer());
    frame.Skip(sizeof(uint32_t));  // size
    if (TFlicChunkType{frame.ReadU16()} != TFlicChunkType::Frame) {
        throw EFlicError("Corrupted FLI/FLC frame found while playing back, file is damaged");
    }
    const int chunkCount = frame.ReadU16();
    // Skips the rest of the fixed header, so the reader stands at the first sub-chunk.
    frame.Seek(kFlicFrameHeaderSize);
    try {
        DecodeFrame(frame.ReadRest(), chunkCount, TargetPixels(), OnChunk);
    } catch (const platform::EError&) {
        // The frames that follow may well be sound.
    }
}

}  // namespace media
