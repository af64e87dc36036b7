/*
 * Runs many timers from a single alarm. Start adds an entry and hands out a handle whose
 * destruction removes it; RunDue runs what is due, and Rearm then sets the alarm to the next due
 * time. Ticks may start or stop timers, so entries are found again by id after each one.
 */
#include "platform/timers.h"

#include <algorithm>

namespace platform {

class TSchedule::THandle final : public TTimerHandle {
public:
    THandle(TSchedule& schedule, uint64_t id) : Schedule_(schedule), Id_(id) {}
    ~THandle() override { Schedule_.Stop(Id_); }

private:
    TSchedule& Schedule_;
    uint64_t Id_;
};

std::unique_ptr<TTimerHandle> TSchedule::Start(int milliseconds, TBeat beat,
                                               std::function<void()> tick) {
    const std::chrono::milliseconds period(std::max(milliseconds, kMinTimerPeriod));
    const TInstant now = Wake_.Now();
    const uint64_t id = ++Started_;
    Entries_.emplace(
        id, TEntry{.Due = beat == TBeat::AfterTick ? now : now + period,
                   .Period = period,
                   .Beat = beat,
                   .Tick = std::make_shared<const std::function<void()>>(std::move(tick))});
    Rearm();
    return std::make_unique<THandle>(*this, id);
}

void TSchedule::RunDue() {
    // The alarm has gone off.
    Armed_.reset();
    const TInstant until = Wake_.Now() + kTogether;
    // A timer started in a tick may be due at once; this bound keeps it out of the current run.
    const uint64_t lastStarted = Started_;
    try {
        // Entries come and go during a tick, so each next one is looked up afresh.
        for (auto next = Entries_.begin(); next != Entries_.end() && next->first <= lastStarted;) {
            const uint64_t id = next->first;
            if (!next->second.InTick && next->second.Due <= until) {
                Run(id, next->second);
            }
            // Works even if the tick has erased its own entry, as the search needs only the id.
            next = Entries_.upper_bound(id);
        }
    } catch (...) {
        Rearm();
        throw;
    }
    Rearm();
}

void TSchedule::Run(uint64_t id, TEntry& entry) {
    entry.InTick = true;
    // This copy keeps the function alive while it runs, should it stop its own timer. `entry` may
    // be gone by then, hence the search in `finish`.
    const auto tick = entry.Tick;
    const auto finish = [this, id] {
        const auto found = Entries_.find(id);
        if (found == Entries_.end()) {
            return;
        }
        TEntry& ran = found->second;
        ran.InTick = false;
        const TInstant now = Wake_.Now();
        // With a period of 10 and a beat due at 100, a steady tick that ends at 103 is next due at
        // 110, one that ends at 135 at once. AfterTick gives 113 and 145.
        ran.Due =
            ran.Beat == TBeat::AfterTick ? now + ran.Period : std::max(ran.Due + ran.Period, now);
    };
    try {
        (*tick)();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

std::optional<TInstant> TSchedule::NextDue() const {
    std::optional<TInstant> earliest;
    for (const auto& [id, entry] : Entries_) {
        if (!entry.InTick && (!earliest || entry.Due < *earliest)) {
            earliest = entry.Due;
        }
    }
    return earliest;
}

void TSchedule::Stop(uint64_t id) {
    Entries_.erase(id);
    Rearm();
}

void TSchedule::Rearm() {
    // An unchanged due time needs no new alarm. RunDue clears Armed_ first, since an alarm that
    // has gone off must be set again even for the same time.
    if (const std::optional<TInstant> due = NextDue(); due != Armed_) {
        Armed_ = due;
        Wake_.Arm(due);
    }
}

}  // namespace platform
