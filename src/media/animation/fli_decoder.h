#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>

#include "media/animation/decode_frame.h"
#include "media/animation/fli_stream.h"
#include "media/animation/flic_format.h"
#include "media/graphics/dib.h"
#include "platform/bytes.h"
#include "platform/errors.h"

namespace media {

struct EFlicError : platform::EError {
    using EError::EError;
};

// Raises EFileError.
std::unique_ptr<std::istream> OpenFileStream(const std::filesystem::path& path);

// A stream over a copy of the bytes.
std::unique_ptr<std::istream> OpenMemoryStream(platform::TByteView bytes);

// Walks the frames of one FLIC file in a loop. Frames count from 1, and the current frame is the
// one that will be painted next. Everything but loading needs a loaded file.
class TFliDecoder {
public:
    virtual ~TFliDecoder() = default;

    int FirstFrame = 1;
    int LastFrame = 0;

    // Called when the range has been played. It must not destroy the decoder.
    std::function<void()> OnLoop;
    TChunkHandler OnChunk;

    // Raise EFlicError for what is not a FLIC file, and EReadError for one that ends early.
    void LoadFromStream(std::unique_ptr<std::istream> stream);
    void LoadFromFile(const std::filesystem::path& path);

    const TFlicHeader& Header() const { return Header_; }
    platform::TSize FrameSize() const { return {Header_.Width, Header_.Height}; }
    int CurrentFrame() const { return CurrentFrame_; }
    TFliStream& Frames() { return *Frames_; }

    // In milliseconds.
    int GetFrameDelay() const;

    // Frames are painted at (x, y) of an 8-bit section that has room for them there. Without a
    // section the decoder makes one of the frame's size.
    void SetTarget(int x, int y, TDibSection dib);
    void ReleaseTarget();
    const TDibSection& TargetDib() const { return TargetDib_; }

    void SetRange(int first, int last);
    void ResetRange();

    // Paints the current frame, then fetches the next.
    void PlayFrame();
    void NextFrame();

    // Paints the frames before this one, as far as the file has them.
    void SeekFrame(int frame);

protected:
    virtual void ProcessFrame() = 0;

    // The whole chunk of the current frame.
    platform::TByteView FrameBuffer() const { return FrameBuffer_; }

    // Without pixels while there is no target.
    platform::TPixelBuffer TargetPixels() const;

private:
    int LoopStart() const;
    bool AtEndOfFile() const;
    void ReadFrame(int frame);
    void RestartAt(int frame, int64_t offset);

    std::unique_ptr<TFliStream> Frames_;
    TFlicHeader Header_;
    platform::TBytes FrameStorage_;
    platform::TByteView FrameBuffer_;
    int CurrentFrame_ = 0;
    int64_t Frame2Offset_ = 0;  // in Frames_, which starts with frame 1
    TDibSection TargetDib_;
    platform::TPoint TargetOrigin_;
};

}  // namespace media
