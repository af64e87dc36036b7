#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "media/timing/ticker_factory.h"
#include "platform/clock.h"
#include "platform/main_thread.h"

namespace tests {

// Clock, message loop and the main thread's schedule in one, moving only when the test says so.
// What a tick or a posted action raises comes out of the call that ran it. It must outlive its
// timers.
class TManualTime final : public platform::TClock,
                          public platform::TMainThread,
                          public platform::TWindowTimers,
                          public media::TTickerFactory,
                          private platform::DWakeSource {
public:
    explicit TManualTime(platform::TTickCount start = 1000) : Start_(start) {}

    // Runs what is posted and every tick that falls due, in order of time.
    void Advance(int milliseconds);

    int RunningTimers() const { return Schedule_.Count(); }

    platform::TTickCount TickCount() const override;
    int32_t TimeOfDay() const override { return TickCount(); }

    void Post(std::function<void()> action) override;
    void ProcessMessages() override;

    // Advances the time while it waits.
    bool ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) override;

    std::unique_ptr<platform::TTimerHandle> StartWindowTimer(int milliseconds,
                                                             std::function<void()> tick) override {
        return Schedule_.StartWindowTimer(milliseconds, std::move(tick));
    }

    platform::TSchedule& Schedule() override { return Schedule_; }

private:
    platform::TInstant Now() const override;
    void Arm(std::optional<platform::TInstant> /*due*/) override {}  // Advance asks the schedule

    std::function<void()> TakePosted();

    platform::TTickCount Start_;
    std::atomic<int64_t> Elapsed_ = 0;  // milliseconds
    platform::TSchedule Schedule_{*this};
    std::mutex PostedLock_;
    std::deque<std::function<void()>> Posted_;
};

}  // namespace tests
