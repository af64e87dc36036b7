#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/timers.h"

namespace media {

// Work that a scheduler does on each tick. A disabled task stays listed and is skipped.
class TTask {
public:
    virtual ~TTask() = default;

    virtual void Execute() {}
    virtual void SetEnabled(bool enabled) { Enabled_ = enabled; }
    bool Enabled() const { return Enabled_; }

private:
    bool Enabled_ = true;
};

// The task scheduler. It runs while it is enabled, has a task and has an interval. Tasks added or
// removed during a tick, which tasks may do, come and go at the end of that tick.
class TMultiTimer {
public:
    TMultiTimer() = default;
    TMultiTimer(const TMultiTimer&) = delete;
    TMultiTimer& operator=(const TMultiTimer&) = delete;
    virtual ~TMultiTimer() = default;

    // The task stays its owner's, and must live as long as it is listed and ticks can come.
    void AddTask(TTask& task);
    void RemoveTask(TTask& task);

    // Removes and frees the task at the end of this tick, or of the next when none is running.
    void RemoveTask(std::unique_ptr<TTask> task);

    int Count() const { return static_cast<int>(Tasks_.size()); }
    bool Enabled() const { return Enabled_; }
    int Interval() const { return Interval_; }
    void SetEnabled(bool enabled);
    void SetInterval(int milliseconds);

    virtual void Tick();

    std::function<void()> OnTick;   // before the tasks
    std::function<void()> OnEmpty;  // the last task has gone

protected:
    virtual void Update() = 0;

    bool ShouldRun() const { return Enabled_ && !Tasks_.empty() && Interval_ != 0; }

private:
    struct TRemoval {
        TTask* Task;
        std::unique_ptr<TTask> Owned;
    };

    void RunTasks(const std::weak_ptr<bool>& alive);
    void Settle();
    void Defer(TRemoval removal);
    void Unlist(TTask& task);

    std::vector<TTask*> Tasks_;
    std::vector<TTask*> PendingAdditions_;
    std::vector<TRemoval> PendingRemovals_;
    int Interval_ = 1000;
    bool Enabled_ = false;
    bool InTick_ = false;
    std::shared_ptr<bool> Alive_ = std::make_shared<bool>();  // lets a tick notice our destruction
};

// A scheduler with a window timer of its own.
class TLocalMultitimer final : public TMultiTimer {
public:
    explicit TLocalMultitimer(platform::TWindowTimers& timers) : Timers_(timers) {}

private:
    void Update() override;

    platform::TWindowTimers& Timers_;
    std::unique_ptr<platform::TTimerHandle> Running_;
};

// A scheduler that its owner ticks.
class TOwnedMultiTimer final : public TMultiTimer {
public:
    bool Active() const { return ShouldRun(); }
    void Tick() override;

private:
    void Update() override {}
};

}  // namespace media
