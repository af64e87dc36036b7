/*
 * Unpacks the sub-chunks of one animation frame into 8-bit pixels, and colour chunks into palette
 * entries. Each sub-chunk gets a reader of its own, so one decoder's leftovers cannot shift the
 * next. The image decoders paint through a row painter that checks the row once and cuts runs at
 * its end. Delta chunks change only some pixels, so the buffer must still hold the previous frame.
 * Types that are not images go to the caller's handler.
 */
#include "media/animation/decode_frame.h"

#include <algorithm>
#include <optional>

#include "platform/errors.h"

namespace media {
namespace {

using platform::TByteReader;
using platform::TPixelBuffer;

// Paints one row from left to right, and drops whatever passes its end.
class TRowPainter {
public:
    // Takes 64 bits because the row comes from file data and may be far outside the frame; it is
    // checked before it is narrowed.
    TRowPainter(const TPixelBuffer& frame, int64_t y) : Width_(frame.Size.Width) {
        if (y < 0 || y >= frame.Size.Height) {
            throw platform::EReadError();
        }
        Row_ = frame.Row(static_cast<int>(y));
    }

    bool Full() const { return X_ == Width_; }
    void Skip(int count) { X_ = std::min(X_ + count, Width_); }
    // Needs a width of at least 1, which DecodeFrame ensures by painting no frame without an area.
    void SetLast(uint8_t pixel) { Row_[Width_ - 1] = pixel; }

    void Copy(platform::TByteView pixels) {
        // With 2 pixels left, a run of 4 paints 2 and drops 2. The caller has read all 4 from the
        // data by then, so the next packet still starts in the right place.
        const int count = std::min(static_cast<int>(pixels.size()), Width_ - X_);
        std::copy_n(pixels.begin(), count, Row_ + X_);
        X_ += count;
    }

    void Repeat(platform::TByteView pattern, int times) {
        for (int time = 0; time < times; ++time) {
            Copy(pattern);
        }
    }

private:
    uint8_t* Row_;
    int Width_;
    int X_ = 0;
};

// A packet counts in units of one or two pixels: those it copies, or minus those it repeats.
void PaintDeltaPackets(TByteReader& data, int packets, int unit, TRowPainter& row) {
    for (int packet = 0; packet < packets; ++packet) {
        row.Skip(data.ReadU8());
        // With a unit of 2, a count of 3 copies the next 6 bytes, and -3 reads one pair and paints
        // it three times, also 6 pixels.
        if (const int8_t count = data.ReadI8(); count >= 0) {
            row.Copy(data.ReadBytes(count * unit));
        } else {
            row.Repeat(data.ReadBytes(unit), -count);
        }
    }
}

void PaintCopy(TByteReader& data, const TPixelBuffer& frame) {
    for (int y = 0; y < frame.Size.Height; ++y) {
        TRowPainter(frame, y).Copy(data.ReadBytes(frame.Size.Width));
    }
}

void PaintByteRun(TByteReader& data, const TPixelBuffer& frame) {
    for (int y = 0; y < frame.Size.Height; ++y) {
        data.Skip(1);  // a packet count, too small for wide frames
        // The row ends when it is full, not after a number of packets. A count of 0 paints nothing
        // but uses up data, so the loop ends in EReadError at the latest.
        for (TRowPainter row(frame, y); !row.Full();) {
            // The sign means the reverse of that in delta packets: positive counts repeat one
            // byte, negative ones copy.
            if (const int8_t count = data.ReadI8(); count >= 0) {
                row.Repeat(data.ReadBytes(1), count);
            } else {
                row.Copy(data.ReadBytes(-count));
            }
        }
    }
}

void PaintDeltaFli(TByteReader& data, const TPixelBuffer& frame) {
    // The chunk names its first row and the number of rows once. Every row from there on has a
    // packet count, which may be 0 for a row that does not change.
    const int first = data.ReadU16();
    const int end = first + data.ReadU16();
    for (int y = first; y < end; ++y) {
        TRowPainter row(frame, y);
        PaintDeltaPackets(data, data.ReadU8(), 1, row);
    }
}

void PaintDeltaFlc(TByteReader& data, const TPixelBuffer& frame) {
    constexpr uint16_t kSkipsRows = 0x4000;
    constexpr uint16_t kSetsLastPixel = 0x8000;
    int64_t y = 0;
    for (int rows = data.ReadU16(); rows > 0; --rows, ++y) {
        std::optional<uint8_t> lastPixel;
        uint16_t word = data.ReadU16();
        // Words with either high bit set come before the row's packet count; the first word with
        // neither is that count.
        for (; (word & (kSkipsRows | kSetsLastPixel)) != 0; word = data.ReadU16()) {
            // This bit is tested first, as a skip is a negative number and has the other bit as
            // well: 0xFFFE is -2 and moves y down by 2. 0x8007 lacks this bit and gives 7 as the
            // last pixel.
            if ((word & kSkipsRows) != 0) {
                y -= static_cast<int16_t>(word);
            } else {
                lastPixel = static_cast<uint8_t>(word);
            }
        }
        TRowPainter row(frame, y);
        PaintDeltaPackets(data, word, 2, row);
        // Comes after the packets, so that it wins over anything they painted there.
        if (lastPixel) {
            row.SetLast(*lastPixel);
        }
    }
}

void DecodeChunk(TFlicChunkType type, TByteReader data, const TPixelBuffer& frame,
                 const TChunkHandler& onChunk) {
    switch (type) {
        case TFlicChunkType::Black:
            return FillPixels(frame, frame.Bounds(), 0);
        case TFlicChunkType::Copy:
            return PaintCopy(data, frame);
        case TFlicChunkType::ByteRun:
            return PaintByteRun(data, frame);
        case TFlicChunkType::DeltaFli:
            return PaintDeltaFli(data, frame);
        case TFlicChunkType::DeltaFlc:
            return PaintDeltaFlc(data, frame);
        default:
            // Without a handler, chunks of other types are passed over.
            if (onChunk) {
                onChunk(type, data.ReadRest(), frame);
            }
    }
}

}  // namespace

void DecodeFrame(platform::TByteView chunks, int chunkCount, const TPixelBuffer& frame,
                 const TChunkHandler& onChunk) {
    TByteReader reader(chunks);
    for (int chunk = 0; chunk < chunkCount && frame.Bounds().HasArea(); ++chunk) {
        const uint32_t size = reader.ReadU32();
        const auto type = static_cast<TFlicChunkType>(reader.ReadU16());
        // The size includes the header, so a smaller one would wrap round in the subtraction
        // below.
        if (size < kFlicChunkHeaderSize) {
            throw platform::EReadError();
        }
        // A chunk that claims more than there is gets what remains. Its decoder raises EReadError
        // only if it needs more than that.
        const size_t dataSize = std::min<size_t>(size - kFlicChunkHeaderSize, reader.Remaining());
        DecodeChunk(type, TByteReader(reader.ReadBytes(dataSize)), frame, onChunk);
    }
}

void DecodeColors(TFlicChunkType type, platform::TByteView data,
                  const std::function<void(int index, platform::TRgbQuad color)>& setEntry) {
    if (type != TFlicChunkType::Color256 && type != TFlicChunkType::Color64) {
        return;
    }
    TByteReader reader(data);
    const auto readChannel = [&] {
        // Color64 channels run from 0 to 63 and are spread over the byte: 63 becomes 252.
        return static_cast<uint8_t>(reader.ReadU8() * (type == TFlicChunkType::Color64 ? 4 : 1));
    };
    int index = 0;
    for (int packets = reader.ReadU16(); packets > 0; --packets) {
        // Counts on from the end of the previous packet: skipping 2 and setting 3 covers entries 2
        // to 4, and a skip of 1 then leads to entry 6.
        index += reader.ReadU8();
        const int count = reader.ReadU8();
        // A count of 0 stands for a whole palette, which a byte could not express.
        for (const int end = index + (count == 0 ? platform::kPaletteSize : count); index < end;
             ++index) {
            // The braces make the three reads run from left to right, which the arguments of an
            // ordinary call would not ensure. Entries past the palette are read but not reported,
            // so later packets stay in step.
            const platform::TPaletteEntry color{readChannel(), readChannel(), readChannel()};
            if (index < platform::kPaletteSize) {
                setEntry(index, ToQuad(color));
            }
        }
    }
}

}  // namespace media
