#pragma once

#include <vector>

#include "media/animation/flic_format.h"
#include "platform/bytes.h"

namespace tests {

struct TFlicChunk {
    media::TFlicChunkType Type;
    platform::TBytes Data;
};

// A FLIC file put together from raw sub-chunks.
struct TFlicFile {
    media::TFlicHeader Header;  // its size is worked out
    int PrefixSize = 0;
    std::vector<std::vector<TFlicChunk>> Frames;  // the ring frame included

    platform::TBytes Bytes() const;
};

// One pixel wide and `frames` high. Frame n sets row n to n, so the picture shows what has been
// played; the first and the ring frame clear the rest.
TFlicFile CountingFlic(int frames, bool ringFrame, bool ringFlag);

}  // namespace tests
