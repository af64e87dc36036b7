/*
 * Runs the Qt message loop and drives the schedule from a single-shot timer, which Arm sets for
 * the next due moment and whose timeout runs what is due. Posted actions and timeouts pass through
 * Guard and events through notify, so what they raise ends in HandleException.
 */
#include "platform/desktop/application.h"

#include <algorithm>

#include <QDeadlineTimer>

#include "platform/desktop/desktop_message_boxes.h"

namespace platform {
namespace {

// How often a waiting caller's condition is looked at when no message comes.
constexpr int kPollMilliseconds = 10;

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Alarm_.setSingleShot(true);
    Alarm_.setTimerType(Qt::PreciseTimer);
    Alarm_.callOnTimeout(Guarded([this] { Schedule_.RunDue(); }));
}

void TApplication::Post(std::function<void()> action) {
    // Queued even when the caller is on the main thread, so the action runs from the message loop
    // and not inside Post.
    QMetaObject::invokeMethod(this, Guarded(std::move(action)), Qt::QueuedConnection);
}

void TApplication::ProcessMessages() {
    processEvents();
}

bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    // The empty beat wakes the wait below every 10 ms. Without it a quiet loop could sleep past
    // the deadline, or past a condition that changed without an event.
    const auto poll = Schedule_.Start(kPollMilliseconds, TBeat::Steady, [] {});
    // The condition comes before the deadline, so a wait of 0 ms still succeeds when it already
    // holds.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void TApplication::Guard(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        static_cast<TApplication*>(instance())->HandleException(error);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        HandleException(error);
        return true;
    }
}

TInstant TApplication::Now() const {
    return std::chrono::steady_clock::now();
}

void TApplication::Arm(std::optional<TInstant> due) {
    if (!due) {
        Alarm_.stop();
        return;
    }
    // Rounded up, so that 0.4 ms becomes 1 and the timer is not set short of the due moment. An
    // overdue moment gives a negative wait, which becomes 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - Now());
    Alarm_.start(std::max<int>(0, static_cast<int>(wait.count())));
}

void TApplication::HandleException(const std::exception& error) const {
    try {
        if (ExceptionHook_) {
            ExceptionHook_(error);
        } else {
            TDesktopMessageBoxes().Show(TMessageKind::Error, error.what());
        }
    } catch (const std::exception& second) {
        // Only logged, since an exception from the hook or the box would otherwise leave the
        // handler itself.
        qWarning("%s, while handling: %s", second.what(), error.what());
    }
}

}  // namespace platform
