#include "tests/support/manual_time.h"

#include <algorithm>
#include <utility>

namespace tests {

class TManualTime::THandle final : public platform::TTimerHandle {
public:
    THandle(TManualTime& time, int64_t id) : Time_(time), Id_(id) {}
    ~THandle() override { Time_.Timers_.erase(Id_); }

private:
    TManualTime& Time_;
    int64_t Id_;
};

class TManualTime::TManualTicker final : public media::TTicker {
public:
    TManualTicker(TManualTime& time, bool firstAtOnce) : Time_(time), FirstAtOnce_(firstAtOnce) {}

    void SetInterval(int milliseconds) override {
        Restart(std::max(platform::kMinTimerPeriod, milliseconds));
    }

private:
    void Update() override {
        const int firstDelay = FirstAtOnce_ ? 0 : Interval();
        Running_ =
            ShouldRun() ? Time_.StartTimer(firstDelay, Interval(), [this] { Tick(); }) : nullptr;
    }

    TManualTime& Time_;
    bool FirstAtOnce_;
    std::unique_ptr<platform::TTimerHandle> Running_;
};

void TManualTime::Advance(int milliseconds) {
    const int64_t until = Elapsed_ + milliseconds;
    do {
        ProcessMessages();
    } while (RunNextTick(until));
    Elapsed_ = std::max<int64_t>(Elapsed_, until);
}

platform::TTickCount TManualTime::TickCount() const {
    return platform::AddTicks(Start_, static_cast<int32_t>(Elapsed_));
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

std::unique_ptr<platform::TTimerHandle> TManualTime::StartWindowTimer(int milliseconds,
                                                                      std::function<void()> tick) {
    return StartTimer(milliseconds, milliseconds, std::move(tick));
}

std::unique_ptr<media::TTicker> TManualTime::MakeEnhancedTimer() {
    return std::make_unique<TManualTicker>(*this, false);
}

std::unique_ptr<media::TTicker> TManualTime::MakeTrustedTimer() {
    return std::make_unique<TManualTicker>(*this, true);
}

std::unique_ptr<platform::TTimerHandle> TManualTime::StartTimer(int firstDelay, int period,
                                                                std::function<void()> tick) {
    const int64_t id = ++TimersStarted_;
    Timers_[id] = {.Due = Elapsed_ + firstDelay,
                   .Period = std::max(period, 1),
                   .Tick = std::make_shared<std::function<void()>>(std::move(tick))};
    return std::make_unique<THandle>(*this, id);
}

// As with real timers, one whose tick is still running (it shows a dialog, say) is passed over.
bool TManualTime::RunNextTick(int64_t until) {
    const auto next = std::ranges::min_element(Timers_, {}, [](const auto& timer) {
        return std::pair(timer.second.InTick, timer.second.Due);
    });
    if (next == Timers_.end() || next->second.InTick || next->second.Due > until) {
        return false;
    }
    const int64_t id = next->first;
    TTimer& timer = next->second;
    Elapsed_ = std::max<int64_t>(Elapsed_, timer.Due);
    timer.Due = Elapsed_ + timer.Period;
    timer.InTick = true;
    const auto leave = [&] {
        if (const auto alive = Timers_.find(id); alive != Timers_.end()) {
            alive->second.InTick = false;
        }
    };
    try {
        (*std::shared_ptr(timer.Tick))();
    } catch (...) {
        leave();
        throw;
    }
    leave();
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
