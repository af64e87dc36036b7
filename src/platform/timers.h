#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// A running timer. Destroying it stops it.
class TTimerHandle {
public:
    virtual ~TTimerHandle() = default;
};

// Timers of the message loop. Ticks run on the main thread, and what they raise goes to the
// application's exception hook. A handle may be destroyed inside its own tick.
class TWindowTimers {
public:
    virtual ~TWindowTimers() = default;

    // Ticks every `milliseconds`, the first one period after the start. Null when the system has
    // no timer left.
    [[nodiscard]] virtual std::unique_ptr<TTimerHandle> StartWindowTimer(
        int milliseconds, std::function<void()> tick) = 0;
};

// The shortest period of a timer, in milliseconds.
constexpr int kMinTimerPeriod = 1;

// How a timer counts the time to its next tick.
enum class TBeat {
    Steady,     // a period after the previous beat, the first a period after the start; beats that
                // pass during a tick count as one
    AfterTick,  // a period after the previous tick has run, the first at once
};

using TInstant = std::chrono::steady_clock::time_point;

// What wakes the main thread for its schedule: one alarm, armed again and again.
class DWakeSource {
public:
    virtual TInstant Now() const = 0;

    // Replaces the alarm that was set before: from now on, the source is to call the schedule's
    // RunDue once `due` has come, and not at all when there is none.
    virtual void Arm(std::optional<TInstant> due) = 0;

protected:
    ~DWakeSource() = default;
};

// The one clock of the main thread. Every timer is an entry here, not a thread, and the wake
// source is armed at the earliest due time. It must outlive its handles.
class TSchedule final : public TWindowTimers {
public:
    // Entries due this soon after the earliest run in the same wake, so that boards started
    // together stay together.
    static constexpr std::chrono::milliseconds kTogether{2};

    explicit TSchedule(DWakeSource& wake) : Wake_(wake) {}
    TSchedule(const TSchedule&) = delete;
    TSchedule& operator=(const TSchedule&) = delete;

    [[nodiscard]] std::unique_ptr<TTimerHandle> Start(int milliseconds, TBeat beat,
                                                      std::function<void()> tick);

    // Never null.
    std::unique_ptr<TTimerHandle> StartWindowTimer(int milliseconds,
                                                   std::function<void()> tick) override {
        return Start(milliseconds, TBeat::Steady, std::move(tick));
    }

    // Runs every entry that is due, those due together in the order in which they were started.
    // A timer started meanwhile waits for the next wake. What a tick raises ends the run, and the
    // rest follow in the next wake. A modal loop inside a tick runs the other timers, and not that
    // one.
    void RunDue();

    // Of the entries that are not inside their tick.
    std::optional<TInstant> NextDue() const;

    int Count() const { return static_cast<int>(Entries_.size()); }

private:
    class THandle;

    struct TEntry {
        TInstant Due;
        std::chrono::milliseconds Period;
        TBeat Beat;
        std::shared_ptr<const std::function<void()>> Tick;  // the tick may stop its own timer
        bool InTick = false;
    };

    void Run(uint64_t id, TEntry& entry);
    void Stop(uint64_t id);
    void Rearm();

    DWakeSource& Wake_;
    std::map<uint64_t, TEntry> Entries_;  // by the order in which they were started
    uint64_t Started_ = 0;
    std::optional<TInstant> Armed_;
};

}  // namespace platform
