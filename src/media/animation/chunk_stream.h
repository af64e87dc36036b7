#pragma once

#include <cstdint>
#include <istream>
#include <memory>

#include "platform/bytes.h"

namespace media {

// Fills the buffer from the source. Raises EReadError when the source ends first.
void ReadExactly(std::istream& source, platform::TBytes& buffer);

// The number of bytes between the source's position and its end.
int64_t BytesLeft(std::istream& source);

// A window on a stream, from which whole chunks are read. No read leaves the window: it raises
// EReadError instead, before anything is allocated.
class TChunkStream {
public:
    // The window starts at the source's position, and ends with the source at the latest. A
    // negative size takes all that there is.
    TChunkStream(std::unique_ptr<std::istream> source, int64_t size);
    virtual ~TChunkStream() = default;

    // The result lies in `buffer`, or in the stream itself once that is in memory.
    platform::TByteView ReadBlock(platform::TBytes& buffer, int64_t count);

    // The next chunk, its header included.
    platform::TByteView ReadChunk(platform::TBytes& buffer);
    bool HasChunk() const { return WindowSize_ - Position_ >= HeaderSize(); }

    int64_t Position() const { return Position_; }

    // From the end, the offset counts backwards. The position stays inside the window.
    int64_t Seek(int64_t offset, std::ios::seekdir origin = std::ios::beg);

    // Copies the window and closes the source. What cannot be read is 0.
    void LoadIntoMemory();
    bool InMemory() const { return !Source_; }

protected:
    virtual void ReadHeader() = 0;
    virtual int HeaderSize() const = 0;
    virtual int64_t CurrentChunkSize() const = 0;

private:
    void SeekSource(int64_t position);

    std::unique_ptr<std::istream> Source_;
    int64_t WindowStart_;
    int64_t WindowSize_;
    int64_t Position_ = 0;
    platform::TBytes Memory_;
};

}  // namespace media
