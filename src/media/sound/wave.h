#pragma once

#include "platform/bytes.h"

namespace media {

struct TWave {
    uint16_t Channels = 0;
    uint32_t SamplesPerSec = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
    platform::TByteView Data;  // into the file's bytes
};

// Raises EReadError when the file is cut short, has no samples or has an impossible format.
TWave ReadWave(platform::TByteView file);

}  // namespace media
