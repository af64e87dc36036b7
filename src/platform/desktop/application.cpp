#include "platform/desktop/application.h"

#include <QDeadlineTimer>
#include <QTimer>

#include "platform/desktop/desktop_message_boxes.h"

namespace platform {
namespace {

// How often a waiting caller's condition is looked at when no message comes.
constexpr int kPollMilliseconds = 10;

class TWindowTimer final : public TTimerHandle {
public:
    TWindowTimer(QObject& application, int milliseconds, std::function<void()> tick)
        : Timer_(new QTimer(&application)) {
        Timer_->setTimerType(Qt::PreciseTimer);
        Timer_->callOnTimeout(Guarded(std::move(tick)));
        Timer_->start(milliseconds);
    }

    // This may be running inside the timer's own tick.
    ~TWindowTimer() override {
        Timer_->stop();
        Timer_->disconnect();
        Timer_->deleteLater();
    }

    bool Running() const { return Timer_->timerId() > 0; }

private:
    QTimer* Timer_;
};

}  // namespace

void TApplication::Post(std::function<void()> action) {
    QMetaObject::invokeMethod(this, Guarded(std::move(action)), Qt::QueuedConnection);
}

void TApplication::ProcessMessages() {
    processEvents();
}

bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    QTimer wake;
    wake.start(kPollMilliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

std::unique_ptr<TTimerHandle> TApplication::StartWindowTimer(int milliseconds,
                                                             std::function<void()> tick) {
    auto timer = std::make_unique<TWindowTimer>(*this, milliseconds, std::move(tick));
    return timer->Running() ? std::move(timer) : nullptr;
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

void TApplication::HandleException(const std::exception& error) const {
    try {
        if (ExceptionHook_) {
            ExceptionHook_(error);
        } else {
            TDesktopMessageBoxes().Show(TMessageKind::Error, error.what());
        }
    } catch (const std::exception& second) {
        qWarning("%s, while handling: %s", second.what(), error.what());
    }
}

}  // namespace platform
