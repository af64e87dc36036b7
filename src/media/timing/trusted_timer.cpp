#include "media/timing/trusted_timer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/mailbox.h"
#include "platform/timers.h"

namespace media {

// One run of the timer, from being started to being stopped.
class TTrustedEnhTimer::TTimerThread {
public:
    explicit TTimerThread(TTrustedEnhTimer& timer)
        : Timer_(timer), Interval_(timer.Interval()), Mailbox_(timer.MainThread_) {
        if (timer.Pacing_ == TPacing::StandAlone) {
            Thread_ = std::jthread([this](const std::stop_token& stop) { RunStandAlone(stop); });
            return;
        }
        Beats_ = platform::StartMultimediaTimer(timer.Interval(), [this] { Beat(); });
        if (!Beats_) {
            throw ETimerError("Could not allocate timer event");
        }
        Thread_ = std::jthread([this](const std::stop_token& stop) { RunOnBeats(stop); });
    }

    ~TTimerThread() {
        Thread_.request_stop();
        Mailbox_.Close();
    }

private:
    void RunStandAlone(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            DoTick();
            std::unique_lock lock(Lock_);
            Wake_.wait_for(lock, stop, Interval_, [] { return false; });
        }
    }

    void RunOnBeats(const std::stop_token& stop) {
        while (AwaitBeat(stop)) {
            DoTick();
        }
    }

    bool AwaitBeat(const std::stop_token& stop) {
        std::unique_lock lock(Lock_);
        return Wake_.wait(lock, stop, [this] { return std::exchange(BeatDue_, false); }) &&
               !stop.stop_requested();
    }

    void Beat() {
        const std::scoped_lock lock(Lock_);
        BeatDue_ = true;
        Wake_.notify_one();
    }

    void DoTick() {
        Mailbox_.Synchronize([&timer = Timer_] { timer.Tick(); });
    }

    TTrustedEnhTimer& Timer_;
    std::chrono::milliseconds Interval_;
    platform::TMailbox Mailbox_;
    std::mutex Lock_;
    std::condition_variable_any Wake_;
    bool BeatDue_ = false;
    std::unique_ptr<platform::TTimerHandle> Beats_;
    std::jthread Thread_;
};

TTrustedEnhTimer::TTrustedEnhTimer(platform::TMainThread& mainThread, TPacing pacing)
    : MainThread_(mainThread), Pacing_(pacing) {}

TTrustedEnhTimer::~TTrustedEnhTimer() = default;

void TTrustedEnhTimer::SetInterval(int milliseconds) {
    Restart(std::max(platform::kMinTimerPeriod, milliseconds));
}

void TTrustedEnhTimer::Update() {
    Thread_.reset();
    if (ShouldRun()) {
        Thread_ = std::make_unique<TTimerThread>(*this);
    }
}

}  // namespace media
