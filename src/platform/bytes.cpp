/*
 * Reads and writes little-endian integers and raw bytes in memory. The integer reads all go
 * through ReadBytes, which checks the bounds before it moves the position, so a failed read leaves
 * the reader where it was.
 */
#include "platform/bytes.h"

#include <utility>

#include "platform/errors.h"

namespace platform {
namespace {

template <typename TValue>
TValue ReadLittleEndian(TByteReader& reader) {
    TValue value = 0;
    int shift = 0;
    for (const uint8_t byte : reader.ReadBytes(sizeof(TValue))) {
        // The first byte is the lowest: 0x34, 0x12 gives 0x34 | 0x12 << 8 = 0x1234. The byte is
        // widened to TValue first, since an int is too narrow for the shifts of a 64-bit value.
        value |= static_cast<TValue>(TValue{byte} << shift);
        shift += 8;
    }
    return value;
}

template <typename TValue>
void WriteLittleEndian(TByteWriter& writer, TValue value) {
    for (size_t index = 0; index < sizeof(TValue); ++index) {
        writer.WriteU8(static_cast<uint8_t>(value >> (8 * index)));
    }
}

}  // namespace

uint8_t TByteReader::ReadU8() {
    return ReadBytes(1).front();
}

uint16_t TByteReader::ReadU16() {
    return ReadLittleEndian<uint16_t>(*this);
}

uint32_t TByteReader::ReadU32() {
    return ReadLittleEndian<uint32_t>(*this);
}

uint64_t TByteReader::ReadU64() {
    return ReadLittleEndian<uint64_t>(*this);
}

TByteView TByteReader::ReadBytes(size_t count) {
    // Compared with what remains, because Position_ + count could wrap around for a huge count.
    if (count > Remaining()) {
        throw EReadError();
    }
    const TByteView bytes = Bytes_.subspan(Position_, count);
    Position_ += count;
    return bytes;
}

void TByteReader::Seek(size_t position) {
    // The end itself is a valid position, with nothing left to read.
    if (position > Size()) {
        throw EReadError();
    }
    Position_ = position;
}

void TByteWriter::WriteU16(uint16_t value) {
    WriteLittleEndian(*this, value);
}

void TByteWriter::WriteU32(uint32_t value) {
    WriteLittleEndian(*this, value);
}

void TByteWriter::WriteU64(uint64_t value) {
    WriteLittleEndian(*this, value);
}

void TByteWriter::WriteBytes(TByteView bytes) {
    Bytes_.insert(Bytes_.end(), bytes.begin(), bytes.end());
}

void TByteWriter::WriteZeros(size_t count) {
    Bytes_.resize(Bytes_.size() + count);
}

TBytes TByteWriter::Take() {
    return std::exchange(Bytes_, {});
}

}  // namespace platform
