#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

using TBytes = std::vector<uint8_t>;
using TByteView = std::span<const uint8_t>;

inline TByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(TByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The input stream: the one way in which bytes from a file, a resource or a peer are read. It is
// little-endian, and a read past the end raises EReadError and consumes nothing. The bytes must
// outlive the reader.
class TByteReader {
public:
    explicit TByteReader(TByteView bytes) : Bytes_(bytes) {}
    explicit TByteReader(TBytes&&) = delete;

    uint8_t ReadU8();
    uint16_t ReadU16();
    uint32_t ReadU32();
    uint64_t ReadU64();
    int8_t ReadI8() { return static_cast<int8_t>(ReadU8()); }
    int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
    int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }

    // A view into the reader's own bytes.
    TByteView ReadBytes(size_t count);
    TByteView ReadRest() { return ReadBytes(Remaining()); }

    void Skip(size_t count) { ReadBytes(count); }
    void Seek(size_t position);

    size_t Position() const { return Position_; }
    size_t Size() const { return Bytes_.size(); }
    size_t Remaining() const { return Size() - Position_; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    TByteView Bytes_;
    size_t Position_ = 0;
};

// The output stream: little-endian, in memory. SaveFile puts the result on disk.
class TByteWriter {
public:
    void WriteU8(uint8_t value) { Bytes_.push_back(value); }
    void WriteU16(uint16_t value);
    void WriteU32(uint32_t value);
    void WriteU64(uint64_t value);
    void WriteI16(int16_t value) { WriteU16(static_cast<uint16_t>(value)); }
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteBytes(TByteView bytes);
    void WriteZeros(size_t count);

    // Empties the writer and keeps its memory.
    void Clear() { Bytes_.clear(); }

    size_t Size() const { return Bytes_.size(); }
    const TBytes& Bytes() const { return Bytes_; }
    TBytes& Bytes() { return Bytes_; }
    TBytes Take();

private:
    TBytes Bytes_;
};

}  // namespace platform
