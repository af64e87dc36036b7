/*
 * Keeps a list of tasks and runs the enabled ones on each tick. While InTick_ is set, additions
 * and removals only queue up; Settle applies them once the tasks have run, so the list never
 * changes under the loop. Changes to the enabled state, the interval or the emptiness of the list
 * go to Update, where a descendant starts or stops its timer.
 */
#include "media/timing/multi_timer.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"

namespace media {

void TMultiTimer::AddTask(TTask& task) {
    if (InTick_) {
        PendingAdditions_.push_back(&task);
        return;
    }
    Tasks_.push_back(&task);
    // Only the first task can change whether the scheduler should run; later ones must not restart
    // the timer.
    if (Count() == 1) {
        Update();
    }
}

void TMultiTimer::RemoveTask(TTask& task) {
    if (InTick_) {
        Defer({.Task = &task});
    } else {
        Unlist(task);
    }
}

void TMultiTimer::RemoveTask(std::unique_ptr<TTask> task) {
    // Braced initializers are evaluated left to right, so get() reads the pointer before the move
    // empties it.
    Defer({.Task = task.get(), .Owned = std::move(task)});
}

void TMultiTimer::SetEnabled(bool enabled) {
    Enabled_ = enabled;
    Update();
}

void TMultiTimer::SetInterval(int milliseconds) {
    Interval_ = milliseconds;
    Update();
}

void TMultiTimer::Tick() {
    // A handler or task may destroy this scheduler. The weak pointer lives on the stack, so it can
    // still be asked afterwards, before any member is touched.
    const std::weak_ptr alive = Alive_;
    const auto finish = [&] {
        if (!alive.expired()) {
            Settle();
        }
    };
    InTick_ = true;
    try {
        RunTasks(alive);
    } catch (...) {
        // Settling also after an exception clears InTick_; otherwise later additions and removals
        // would stay queued.
        finish();
        throw;
    }
    finish();
}

void TMultiTimer::RunTasks(const std::weak_ptr<bool>& alive) {
    if (OnTick) {
        OnTick();
    }
    for (size_t index = 0; !alive.expired() && index < Tasks_.size(); ++index) {
        if (Tasks_[index]->Enabled()) {
            Tasks_[index]->Execute();
        }
    }
}

void TMultiTimer::Settle() {
    // Cleared first, so that the AddTask calls below reach the list instead of the queue again.
    InTick_ = false;
    // Freeing one task may ask for the removal of another.
    while (!PendingRemovals_.empty()) {
        // The exchanged batch owns its tasks until the loop ends, so each is unlisted before it is
        // freed.
        for (const TRemoval& removal : std::exchange(PendingRemovals_, {})) {
            Unlist(*removal.Task);
        }
    }
    for (TTask* task : std::exchange(PendingAdditions_, {})) {
        AddTask(*task);
    }
}

void TMultiTimer::Defer(TRemoval removal) {
    // Additions are applied last, and must not bring back a task that has gone since.
    std::erase(PendingAdditions_, removal.Task);
    PendingRemovals_.push_back(std::move(removal));
}

void TMultiTimer::Unlist(TTask& task) {
    const auto listed = std::ranges::find(Tasks_, &task);
    if (listed == Tasks_.end()) {
        return;
    }
    Tasks_.erase(listed);
    if (Tasks_.empty()) {
        if (OnEmpty) {
            OnEmpty();
        }
        Update();
    }
}

void TLocalMultitimer::Update() {
    Running_.reset();
    if (!ShouldRun()) {
        return;
    }
    Running_ = Timers_.StartWindowTimer(Interval(), [this] { Tick(); });
    if (!Running_) {
        // Reaches the caller of AddTask, SetEnabled or SetInterval, whose change has already been
        // stored.
        throw platform::EOutOfResources("Ther's no timers avilables");
    }
}

void TOwnedMultiTimer::Tick() {
    // An inactive scheduler skips settling too, so a queued removal waits for the next active
    // tick.
    if (Active()) {
        TMultiTimer::Tick();
    }
}

}  // namespace media
