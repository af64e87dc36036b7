#pragma once

#include <cstdint>

// The FLIC file format: a header, perhaps a prefix chunk, and frame chunks made of sub-chunks.
namespace media {

constexpr int kFlicHeaderSize = 128;
constexpr int kFlicFrameHeaderSize = 16;
constexpr int kFlicChunkHeaderSize = 6;

enum class TFlicMagic : uint16_t { Fli = 0xAF11, Flc = 0xAF12 };

enum class TFlicChunkType : uint16_t {
    Color256 = 4,
    DeltaFlc = 7,
    Color64 = 11,
    DeltaFli = 12,
    Black = 13,
    ByteRun = 15,
    Copy = 16,
    Prefix = 0xF100,
    Frame = 0xF1FA,
};

// After its last frame the file has a ring frame, which turns the picture back into frame 1.
constexpr uint16_t kFlicRingFlag = 2;

struct TFlicHeader {
    uint32_t Size = 0;  // of the whole file
    TFlicMagic Magic = TFlicMagic::Flc;
    uint16_t Frames = 0;  // without the ring frame
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint16_t Flags = 0;
    uint32_t Speed = 0;  // per frame: milliseconds in an FLC, 1/70 s in an FLI
    int64_t Frame1Offset = 0;
    int64_t Frame2Offset = 0;
};

}  // namespace media
