#include "media/timing/trusted_timer.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/mailbox.h"
#include "platform/system/alarm.h"
#include "platform/timers.h"

namespace media {

// One run of the timer, from being started to being stopped.
class TTrustedEnhTimer::TTimerThread {
public:
    explicit TTimerThread(TTrustedEnhTimer& timer)
        : Timer_(timer), Interval_(timer.Interval()), Mailbox_(timer.MainThread_) {
        if (timer.Pacing_ == TPacing::StandAlone) {
            Alarm_->Set(0);
            Start(&TTimerThread::PostTick);
            return;
        }
        Beats_ = platform::StartMultimediaTimer(Interval_, [this] { Alarm_->Set(0); });
        if (!Beats_) {
            throw ETimerError("Could not allocate timer event");
        }
        Start(&TTimerThread::AwaitTick);
    }

    ~TTimerThread() {
        Terminated_ = true;
        Mailbox_.Close();
        Alarm_->Set(0);
    }

private:
    void Start(void (TTimerThread::*doTick)()) {
        Thread_ = std::jthread([this, doTick] {
            for (Alarm_->Wait(); !Terminated_; Alarm_->Wait()) {
                (this->*doTick)();
            }
        });
    }

    // The main thread sets the alarm when the tick has run. Waking this thread only to have it go
    // to sleep again would double the cost of a battle's twelve timers.
    void PostTick() {
        Mailbox_.Post([&timer = Timer_, alarm = Alarm_, interval = Interval_] {
            try {
                timer.Tick();
            } catch (...) {
                alarm->Set(interval);
                throw;
            }
            alarm->Set(interval);
        });
    }

    void AwaitTick() {
        Mailbox_.Synchronize([&timer = Timer_] { timer.Tick(); });
    }

    TTrustedEnhTimer& Timer_;
    int Interval_;
    platform::TMailbox Mailbox_;
    // Shared, because a tick may destroy this object.
    std::shared_ptr<platform::TAlarm> Alarm_ = std::make_shared<platform::TAlarm>();
    std::atomic<bool> Terminated_ = false;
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
