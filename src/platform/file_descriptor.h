/*
 * Keeps one system descriptor that can be moved but not copied, so it is closed once, by its last
 * holder.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// Owns an open file, pipe or socket of the system.
class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int number) : Number_(number) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : Number_(std::exchange(other.Number_, -1)) {}
    // Taking the argument by value leaves the old descriptor in it after the swap, to be closed
    // there.
    TFileDescriptor& operator=(TFileDescriptor other) noexcept {
        std::swap(Number_, other.Number_);
        return *this;
    }
    ~TFileDescriptor() {
        if (IsOpen()) {
            close(Number_);
        }
    }

    bool IsOpen() const { return Number_ >= 0; }
    int Number() const { return Number_; }

private:
    int Number_ = -1;
};

}  // namespace platform
