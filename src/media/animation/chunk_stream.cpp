/*
 * Reads blocks and whole chunks from a window on a stream, either from the source or from a copy
 * in memory. Position_ counts from the window's start and is the one position that matters: the
 * source is placed anew before each block, so its own position may change in between. Derived
 * classes tell the size of a chunk by reading its header.
 */
#include "media/animation/chunk_stream.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"

namespace media {
namespace {

bool Fill(std::istream& source, platform::TBytes& buffer) {
    return !source.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer)).fail();
}

}  // namespace

void ReadExactly(std::istream& source, platform::TBytes& buffer) {
    if (!Fill(source, buffer)) {
        throw platform::EReadError();
    }
}

int64_t BytesLeft(std::istream& source) {
    const std::streampos position = source.tellg();
    const std::streampos end = source.seekg(0, std::ios::end).tellg();
    source.seekg(position);
    return std::max<int64_t>(end - position, 0);
}

// Members are set in the order of their declaration, and the window is measured through Source_,
// so Source_ must stay declared before the other two.
TChunkStream::TChunkStream(std::unique_ptr<std::istream> source, int64_t size)
    : Source_(std::move(source)), WindowStart_(Source_->tellg()), WindowSize_(BytesLeft(*Source_)) {
    if (size >= 0) {
        WindowSize_ = std::min(WindowSize_, size);
    }
}

platform::TByteView TChunkStream::ReadBlock(platform::TBytes& buffer, int64_t count) {
    // Compares with what is left instead of adding to Position_, so a huge count cannot overflow.
    if (count < 0 || count > WindowSize_ - Position_) {
        throw platform::EReadError();
    }
    // The position moves on before the read, so it lies behind the block even when the source then
    // fails.
    const int64_t start = std::exchange(Position_, Position_ + count);
    if (InMemory()) {
        return platform::TByteView(Memory_).subspan(start, count);
    }
    buffer.resize(count);
    SeekSource(start);
    ReadExactly(*Source_, buffer);
    return buffer;
}

platform::TByteView TChunkStream::ReadChunk(platform::TBytes& buffer) {
    const int64_t start = Position_;
    ReadHeader();
    // Goes back so that the block includes the header just read. A size below the header's is
    // refused, as a chunk of size 0 would leave the position where it is for ever.
    Seek(start);
    if (CurrentChunkSize() < HeaderSize()) {
        throw platform::EReadError();
    }
    return ReadBlock(buffer, CurrentChunkSize());
}

int64_t TChunkStream::Seek(int64_t offset, std::ios::seekdir origin) {
    if (origin == std::ios::cur) {
        offset += Position_;
    } else if (origin == std::ios::end) {
        // In a window of 100 bytes, 10 from the end is position 90.
        offset = WindowSize_ - offset;
    }
    Position_ = std::clamp<int64_t>(offset, 0, WindowSize_);
    return Position_;
}

void TChunkStream::LoadIntoMemory() {
    if (!InMemory()) {
        Memory_.resize(WindowSize_);
        SeekSource(0);
        // A short read is accepted here: the bytes it does not reach keep the zeros from resize.
        Fill(*Source_, Memory_);
        Source_.reset();
    }
}

void TChunkStream::SeekSource(int64_t position) {
    // An earlier read past the end leaves the stream failed, and seekg does nothing until that is
    // cleared.
    Source_->clear();
    Source_->seekg(WindowStart_ + position);
}

}  // namespace media
