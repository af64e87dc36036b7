#include "platform/desktop/desktop_keyboard.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/desktop/key_table.h"

namespace platform {
namespace {

// A made-up event has no scan code.
quint32 PlaceOf(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : event.key();
}

}  // namespace

TDesktopKeyboard::TDesktopKeyboard() {
    qGuiApp->installEventFilter(this);
    // The filter that is installed last sees a key first.
    Repeat_.emplace();
}

bool TDesktopKeyboard::IsDown(TVirtualKey key) const {
    return std::ranges::any_of(Held_, [key](const auto& held) { return held.second == key; });
}

bool TDesktopKeyboard::eventFilter(QObject* receiver, QEvent* event) {
    // A key reaches its window once, before it is offered to each widget in turn.
    switch (event->type()) {
        case QEvent::KeyPress:
            return receiver->isWindowType() && Press(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return receiver->isWindowType() && Release(*static_cast<QKeyEvent*>(event));
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                Qt::ApplicationActive) {
                ReleaseAll();
            }
            return false;
        default:
            return false;
    }
}

bool TDesktopKeyboard::Press(const QKeyEvent& event) {
    const TVirtualKey key = Held_.try_emplace(PlaceOf(event), ToVirtualKey(event)).first->second;
    return Hook_ != nullptr && key != vkNone && Hook_->KeyDown(key);
}

bool TDesktopKeyboard::Release(const QKeyEvent& event) {
    const auto held = Held_.extract(PlaceOf(event));
    const TVirtualKey key = held ? held.mapped() : ToVirtualKey(event);
    return Hook_ != nullptr && key != vkNone && Hook_->KeyUp(key);
}

void TDesktopKeyboard::ReleaseAll() {
    for (const auto& [place, key] : std::exchange(Held_, {})) {
        if (Hook_ != nullptr) {
            Hook_->KeyUp(key);
        }
    }
}

}  // namespace platform
