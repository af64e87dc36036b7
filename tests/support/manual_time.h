#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

#include "media/timing/ticker_factory.h"
#include "platform/clock.h"

namespace tests {

// Clock, message loop and timers in one, moving only when the test says so. What a tick or a posted
// action raises comes out of the call that ran it. It must outlive its timers.
class TManualTime final : public platform::TClock,
                          public platform::TMainThread,
                          public platform::TWindowTimers,
                          public media::TTickerFactory {
public:
    explicit TManualTime(platform::TTickCount start = 1000) : Start_(start) {}

    // Runs what is posted and every tick that falls due, in order of time.
    void Advance(int milliseconds);

    int RunningTimers() const { return static_cast<int>(Timers_.size()); }

    platform::TTickCount TickCount() const override;
    int32_t TimeOfDay() const override { return TickCount(); }

    void Post(std::function<void()> action) override;
    void ProcessMessages() override;

    // Advances the time while it waits.
    bool ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) override;

    std::unique_ptr<platform::TTimerHandle> StartWindowTimer(int milliseconds,
                                                             std::function<void()> tick) override;

    platform::TWindowTimers& WindowTimers() override { return *this; }
    std::unique_ptr<media::TTicker> MakeEnhancedTimer() override;
    std::unique_ptr<media::TTicker> MakeTrustedTimer() override;

private:
    class THandle;
    class TManualTicker;

    struct TTimer {
        int64_t Due;
        int Period;
        std::shared_ptr<std::function<void()>> Tick;
        bool InTick = false;
    };

    std::unique_ptr<platform::TTimerHandle> StartTimer(int firstDelay, int period,
                                                       std::function<void()> tick);
    bool RunNextTick(int64_t until);
    std::function<void()> TakePosted();

    platform::TTickCount Start_;
    std::atomic<int64_t> Elapsed_ = 0;
    std::map<int64_t, TTimer> Timers_;  // by the order in which they were started
    int64_t TimersStarted_ = 0;
    std::mutex PostedLock_;
    std::deque<std::function<void()>> Posted_;
};

}  // namespace tests
