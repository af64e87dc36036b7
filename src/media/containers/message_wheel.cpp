/*
 * Copies bytes into and out of a ring under one lock; the oldest byte is at ReadPos_ and the free
 * space starts Used_ bytes further on, modulo the capacity.
 */
#include "media/containers/message_wheel.h"

#include <algorithm>
#include <bit>

#include "platform/errors.h"

namespace media {
namespace {

constexpr size_t kMinCapacity = 32;

}  // namespace

TMessageWheel::TMessageWheel(size_t size) : Buffer_(std::bit_ceil(std::max(size, kMinCapacity))) {}

void TMessageWheel::Put(platform::TByteView data) {
    const std::scoped_lock lock(Lock_);
    if (Capacity() - Used_ < data.size()) {
        throw platform::EError("Too much data in queue");
    }
    const size_t writePos = (ReadPos_ + Used_) % Capacity();
    // With a capacity of 32 and a write position of 28, 10 bytes go as 4 at the end and 6 at the
    // start.
    const size_t beforeWrap = std::min(Capacity() - writePos, data.size());
    std::ranges::copy(data.first(beforeWrap), Buffer_.begin() + writePos);
    std::ranges::copy(data.subspan(beforeWrap), Buffer_.begin());
    Used_ += data.size();
}

void TMessageWheel::Peek(std::span<uint8_t> data) const {
    const std::scoped_lock lock(Lock_);
    CopyOldest(data);
}

void TMessageWheel::Get(std::span<uint8_t> data) {
    const std::scoped_lock lock(Lock_);
    // Raises before the position moves, so a short read leaves the ring as it was.
    CopyOldest(data);
    ReadPos_ = (ReadPos_ + data.size()) % Capacity();
    Used_ -= data.size();
}

size_t TMessageWheel::Used() const {
    const std::scoped_lock lock(Lock_);
    return Used_;
}

// The caller must hold Lock_, which one thread cannot lock twice.
void TMessageWheel::CopyOldest(std::span<uint8_t> data) const {
    if (Used_ < data.size()) {
        throw platform::EError("No data to get");
    }
    const size_t beforeWrap = std::min(Capacity() - ReadPos_, data.size());
    std::copy_n(Buffer_.begin() + ReadPos_, beforeWrap, data.begin());
    std::copy_n(Buffer_.begin(), data.size() - beforeWrap, data.begin() + beforeWrap);
}

}  // namespace media
