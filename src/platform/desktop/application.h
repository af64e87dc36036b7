#pragma once

#include <exception>
#include <functional>
#include <utility>

#include <QApplication>
#include <QTimer>

#include "platform/main_thread.h"
#include "platform/timers.h"

namespace platform {

// The message loop, with the main thread's one clock. No exception leaves an event, a posted action
// or a tick: each goes to the exception hook, and without a hook it is shown in an error box.
class TApplication final : public QApplication,
                           public TMainThread,
                           public TWindowTimers,
                           private DWakeSource {
public:
    using TExceptionHook = std::function<void(const std::exception&)>;

    TApplication(int& argc, char** argv);

    // Answers the former hook.
    TExceptionHook SetExceptionHook(TExceptionHook hook) {
        return std::exchange(ExceptionHook_, std::move(hook));
    }

    void Post(std::function<void()> action) override;
    void ProcessMessages() override;
    bool ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) override;

    std::unique_ptr<TTimerHandle> StartWindowTimer(int milliseconds,
                                                   std::function<void()> tick) override {
        return Schedule_.StartWindowTimer(milliseconds, std::move(tick));
    }

    TSchedule& Schedule() { return Schedule_; }

    // Runs the action, and hands what it raises to the running application's hook.
    static void Guard(const std::function<void()>& action);

private:
    bool notify(QObject* receiver, QEvent* event) override;
    void HandleException(const std::exception& error) const;

    TInstant Now() const override;
    void Arm(std::optional<TInstant> due) override;

    TExceptionHook ExceptionHook_;
    QTimer Alarm_;
    TSchedule Schedule_{*this};
};

// The action as a slot, which no exception may leave.
inline auto Guarded(std::function<void()> action) {
    return [action = std::move(action)] { TApplication::Guard(action); };
}

}  // namespace platform
