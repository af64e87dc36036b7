#include "tests/support/flic_builder.h"

namespace tests {
namespace {

using media::TFlicChunkType;

void WriteChunk(platform::TByteWriter& out, TFlicChunkType type, platform::TByteView data) {
    out.WriteU32(media::kFlicChunkHeaderSize + data.size());
    out.WriteU16(static_cast<uint16_t>(type));
    out.WriteBytes(data);
}

TFlicChunk MarkRow(int frame) {
    const auto number = static_cast<uint8_t>(frame);
    return {TFlicChunkType::DeltaFli, {static_cast<uint8_t>(frame - 1), 0, 1, 0, 1, 0, 1, number}};
}

}  // namespace

platform::TBytes TFlicFile::Bytes() const {
    platform::TByteWriter body;
    if (PrefixSize > 0) {
        WriteChunk(body, TFlicChunkType::Prefix, platform::TBytes(PrefixSize));
    }
    for (const std::vector<TFlicChunk>& chunks : Frames) {
        platform::TByteWriter frame;
        frame.WriteU16(chunks.size());
        frame.WriteZeros(8);
        for (const TFlicChunk& chunk : chunks) {
            WriteChunk(frame, chunk.Type, chunk.Data);
        }
        WriteChunk(body, TFlicChunkType::Frame, frame.Bytes());
    }

    platform::TByteWriter file;
    file.WriteU32(media::kFlicHeaderSize + body.Size());
    for (const uint16_t word : {static_cast<uint16_t>(Header.Magic), Header.Frames, Header.Width,
                                Header.Height, uint16_t{8}, Header.Flags}) {
        file.WriteU16(word);
    }
    file.WriteU32(Header.Speed);
    file.WriteZeros(media::kFlicHeaderSize - file.Size());
    file.WriteBytes(body.Bytes());
    return file.Take();
}

TFlicFile CountingFlic(int frames, bool ringFrame, bool ringFlag) {
    const auto count = static_cast<uint16_t>(frames);
    TFlicFile file{.Header = {.Frames = count,
                              .Width = 1,
                              .Height = count,
                              .Flags = ringFlag ? media::kFlicRingFlag : uint16_t{0},
                              .Speed = 50},
                   .Frames = {{{TFlicChunkType::Black, {}}, MarkRow(1)}}};
    for (int frame = 2; frame <= frames; ++frame) {
        file.Frames.push_back({MarkRow(frame)});
    }
    if (ringFrame) {
        file.Frames.push_back(file.Frames.front());
    }
    return file;
}

}  // namespace tests
