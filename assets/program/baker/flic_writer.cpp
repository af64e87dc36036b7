/*
 * Encodes palette pictures as an FLC animation: the first picture in full, then for each picture
 * the difference to the one after it. Every level is built in memory before the level around it,
 * because a chunk or file begins with its own size. Rows become packets, packets become a chunk,
 * chunks become a frame, and ToFlic puts the header in front of the frames.
 */
#include "assets/program/baker/flic_writer.h"

#include <algorithm>
#include <vector>

#include "media/animation/flic_format.h"

namespace assets {
namespace {

using media::kFlicHeaderSize;
using media::TFlicChunkType;
using platform::TBytes;
using platform::TByteView;
using platform::TByteWriter;

constexpr uint16_t kFinishedAndLooped = 3;
constexpr size_t kFrameOffsetsPosition = 80;
// The count byte of a packet is signed, and the sign tells repeated bytes from copied ones. Up to
// 127 it stays positive, which means a repeat in a whole picture and a copy in a delta.
constexpr size_t kLongestPacket = 127;

// Chunks have an even length, and the size field counts the header and the padding: 7 bytes of
// data give 6 + 7 + 1 = 14.
TBytes Chunk(TFlicChunkType type, const TBytes& data) {
    const size_t padding = data.size() % 2;
    TByteWriter chunk;
    chunk.WriteU32(media::kFlicChunkHeaderSize + data.size() + padding);
    chunk.WriteU16(static_cast<uint16_t>(type));
    chunk.WriteBytes(data);
    chunk.WriteZeros(padding);
    return chunk.Take();
}

// An empty list gives a frame that changes nothing and just lasts its time.
TBytes FrameChunk(const std::vector<TBytes>& chunks) {
    TByteWriter data;
    data.WriteU16(chunks.size());
    data.WriteZeros(8);
    for (const TBytes& chunk : chunks) {
        data.WriteBytes(chunk);
    }
    return Chunk(TFlicChunkType::Frame, data.Bytes());
}

// The width cuts off the padding that QImage may keep at the end of a line. The view points into
// the image, which must outlive it.
TByteView Row(const QImage& frame, int y) {
    return {frame.constScanLine(y), static_cast<size_t>(frame.width())};
}

TBytes ColourChunk(const QImage& frame) {
    TByteWriter data;
    data.WriteU16(1);
    data.WriteZeros(2);  // one packet that skips no entry and sets all 256
    // The table must hold exactly 256 colours, as the packet before it promises that many.
    for (const QRgb colour : frame.colorTable()) {
        for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)}) {
            data.WriteU8(channel);
        }
    }
    return Chunk(TFlicChunkType::Color256, data.Bytes());
}

TBytes WholePictureChunk(const QImage& frame) {
    TByteWriter data;
    for (int y = 0; y < frame.height(); ++y) {
        TByteWriter runs;
        for (TByteView rest = Row(frame, y); !rest.empty();) {
            size_t length = 1;
            // The row 5 5 5 9 becomes the pairs 3 5 and 1 9.
            while (length < std::min(rest.size(), kLongestPacket) && rest[length] == rest[0]) {
                ++length;
            }
            runs.WriteU8(length);
            runs.WriteU8(rest[0]);
            rest = rest.subspan(length);
        }
        // Each packet takes two bytes, so half the size is their number. Even a row without
        // repeats fits the byte, as long as it is at most 255 pixels wide.
        data.WriteU8(runs.Size() / 2);
        data.WriteBytes(runs.Bytes());
    }
    return Chunk(TFlicChunkType::ByteRun, data.Bytes());
}

// A packet holds the pixels to skip, the count and the new pixels. From 1 2 3 4 to 1 9 3 8 it is
// skip 1, count 3, then 9 3 8: an unchanged pixel between two changed ones is sent along.
void WriteRowDelta(TByteWriter& data, TByteView before, TByteView after) {
    TByteWriter packets;
    uint8_t count = 0;
    for (size_t start = 0, written = 0; start < after.size(); ++start) {
        if (start < written || before[start] == after[start]) {
            continue;
        }
        size_t end = std::min(after.size(), start + kLongestPacket);
        // Drops unchanged pixels at the end. It stops at the start at the latest, because that
        // pixel differs.
        while (before[end - 1] == after[end - 1]) {
            --end;
        }
        packets.WriteU8(start - written);
        packets.WriteU8(end - start);
        packets.WriteBytes(after.subspan(start, end - start));
        written = end;
        ++count;
    }
    data.WriteU8(count);
    data.WriteBytes(packets.Bytes());
}

TBytes DeltaFrame(const QImage& before, const QImage& after) {
    if (before == after) {
        return FrameChunk({});
    }
    TByteWriter data;
    data.WriteU16(0);
    data.WriteU16(after.height());
    for (int y = 0; y < after.height(); ++y) {
        WriteRowDelta(data, Row(before, y), Row(after, y));
    }
    return FrameChunk({Chunk(TFlicChunkType::DeltaFli, data.Bytes())});
}

}  // namespace

// Needs at least one frame. The palette is written once, from the first frame, so the others must
// use the same.
TBytes ToFlic(std::span<const QImage> frames, int millisecondsPerFrame) {
    const QImage& first = frames.front();
    TByteWriter body;
    body.WriteBytes(FrameChunk({ColourChunk(first), WholePictureChunk(first)}));
    const size_t firstFrameSize = body.Size();
    // The last delta is the ring frame, which leads back to the first picture.
    for (size_t index = 0; index < frames.size(); ++index) {
        body.WriteBytes(DeltaFrame(frames[index], frames[(index + 1) % frames.size()]));
    }

    TByteWriter file;
    file.WriteU32(kFlicHeaderSize + body.Size());
    file.WriteU16(static_cast<uint16_t>(media::TFlicMagic::Flc));
    // The ring frame is not counted: for 25 pictures the body holds 26 frames and the header says
    // 25.
    file.WriteU16(frames.size());
    file.WriteU16(first.width());
    file.WriteU16(first.height());
    file.WriteU16(first.depth());
    file.WriteU16(kFinishedAndLooped);
    file.WriteU32(millisecondsPerFrame);
    // Fills up to a fixed position, so it depends on all the fields above having been written.
    file.WriteZeros(kFrameOffsetsPosition - file.Size());
    file.WriteU32(kFlicHeaderSize);
    // The second frame is where a repeat goes on, since the ring frame has already restored the
    // first picture.
    file.WriteU32(kFlicHeaderSize + firstFrameSize);
    file.WriteZeros(kFlicHeaderSize - file.Size());
    file.WriteBytes(body.Bytes());
    return file.Take();
}

}  // namespace assets
