#pragma once

#include <mutex>
#include <span>

#include "platform/bytes.h"

namespace media {

// A ring of bytes that one thread fills and another drains. Its users frame their own records.
class TMessageWheel {
public:
    // The capacity is `size` rounded up to a power of two, and at least 32.
    explicit TMessageWheel(size_t size);

    // Each raises EError, and changes nothing, when the room or the data is short.
    void Put(platform::TByteView data);
    void Peek(std::span<uint8_t> data) const;
    void Get(std::span<uint8_t> data);

    bool HasData() const { return Used() > 0; }
    size_t Used() const;
    size_t Capacity() const { return Buffer_.size(); }

private:
    void CopyOldest(std::span<uint8_t> data) const;

    mutable std::mutex Lock_;
    platform::TBytes Buffer_;
    size_t ReadPos_ = 0;
    size_t Used_ = 0;
};

}  // namespace media
