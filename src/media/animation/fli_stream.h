/*
 * Reads the header of a frame chunk and keeps its size, which tells the base class how long the
 * chunk is.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "media/animation/chunk_stream.h"
#include "media/animation/flic_format.h"
#include "platform/errors.h"

namespace media {

// The frame chunks of a FLIC file.
class TFliStream final : public TChunkStream {
public:
    using TChunkStream::TChunkStream;

    int64_t CurrentFrameSize() const {
        // Until ReadHeader has run there is no size, and asking for one fails here instead of
        // giving a wrong length.
        platform::Assert(FrameSize_.has_value(),
                         "Frame Header not loaded in FliPlay.TFliStream.CurrentFrameSize!",
                         "FliPlay");
        return *FrameSize_;
    }

private:
    void ReadHeader() override {
        FrameSize_ = platform::TByteReader(ReadBlock(HeaderBuffer_, HeaderSize())).ReadU32();
    }
    int HeaderSize() const override { return kFlicFrameHeaderSize; }
    int64_t CurrentChunkSize() const override { return CurrentFrameSize(); }

    platform::TBytes HeaderBuffer_;
    std::optional<uint32_t> FrameSize_;
};

}  // namespace media
