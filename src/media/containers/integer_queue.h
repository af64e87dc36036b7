#pragma once

#include <cstdint>
#include <vector>

#include "platform/errors.h"

namespace media {

struct EIntegerListError : platform::EError {
    using EError::EError;
};

// First in, first out. A value that is already waiting is not added again, unless allowed.
class TIntegerQueue {
public:
    void SetAllowDuplicates(bool allow) { AllowDuplicates_ = allow; }

    int Count() const { return static_cast<int>(Items_.size()); }
    bool IsEmpty() const { return Items_.empty(); }
    int32_t operator[](int index) const;
    auto begin() const { return Items_.begin(); }
    auto end() const { return Items_.end(); }

    void Add(int32_t value);
    void Remove(int32_t value);
    int32_t Pop();
    void Clear() { Items_.clear(); }

private:
    std::vector<int32_t> Items_;
    bool AllowDuplicates_ = false;
};

// Hands its values out in turn, round and round.
class TCircularIntegerQueue : public TIntegerQueue {
public:
    // The queue must not be empty. A turn that the queue no longer reaches goes to its front.
    int32_t Next();

private:
    int Cursor_ = 0;
};

}  // namespace media
