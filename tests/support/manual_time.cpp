#include "tests/support/manual_time.h"

#include <algorithm>
#include <utility>

namespace tests {

void TManualTime::Advance(int milliseconds) {
    const int64_t until = Elapsed_ + milliseconds;
    for (;;) {
        ProcessMessages();
        const std::optional<platform::TInstant> due = Schedule_.NextDue();
        if (!due || *due > platform::TInstant(std::chrono::milliseconds(until))) {
            break;
        }
        const auto dueAt =
            std::chrono::duration_cast<std::chrono::milliseconds>(due->time_since_epoch());
        Elapsed_ = std::max<int64_t>(Elapsed_, dueAt.count());
        Schedule_.RunDue();
    }
    Elapsed_ = std::max<int64_t>(Elapsed_, until);
}

platform::TTickCount TManualTime::TickCount() const {
    return platform::AddTicks(Start_, static_cast<int32_t>(Elapsed_));
}

platform::TInstant TManualTime::Now() const {
    return platform::TInstant(std::chrono::milliseconds(Elapsed_));
}

void TManualTime::Post(std::function<void()> action) {
    const std::scoped_lock lock(PostedLock_);
    Posted_.push_back(std::move(action));
}

void TManualTime::ProcessMessages() {
    while (const std::function<void()> action = TakePosted()) {
        action();
    }
}

bool TManualTime::ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) {
    const int64_t until = Elapsed_ + milliseconds;
    ProcessMessages();
    while (!done()) {
        if (Elapsed_ >= until) {
            return false;
        }
        Advance(1);
    }
    return true;
}

std::function<void()> TManualTime::TakePosted() {
    const std::scoped_lock lock(PostedLock_);
    if (Posted_.empty()) {
        return nullptr;
    }
    std::function<void()> action = std::move(Posted_.front());
    Posted_.pop_front();
    return action;
}

}  // namespace tests
