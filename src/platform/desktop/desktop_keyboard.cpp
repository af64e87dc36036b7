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
    const auto key = [event]() -> const QKeyEvent& { return *static_cast<QKeyEvent*>(event); };
    // A key reaches its window once, before it is offered to each widget in turn.
    switch (event->type()) {
        // A left-over repeat must not reach a shortcut either; accepting it keeps it from them.
        case QEvent::ShortcutOverride:
            if (IsLeftOver(key())) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            return receiver->isWindowType() && Press(key());
        case QEvent::KeyRelease:
            return receiver->isWindowType() && Release(key());
        case QEvent::FocusOut:
            if (receiver->isWindowType()) {
                LoseKeyboard();
            }
            return false;
        // A key-up that came while no window had the keyboard reached none.
        case QEvent::FocusIn:
            if (receiver->isWindowType()) {
                std::erase_if(LeftOver_, [](quint32 place) { return !IsKeyDownNow(place); });
            }
            return false;
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                Qt::ApplicationActive) {
                LoseKeyboard();
            }
            return false;
        default:
            return false;
    }
}

bool TDesktopKeyboard::Press(const QKeyEvent& event) {
    if (IsLeftOver(event)) {
        return true;
    }
    const TVirtualKey key = Held_.try_emplace(PlaceOf(event), ToVirtualKey(event)).first->second;
    return Hook_ != nullptr && key != vkNone && Hook_->KeyDown(key);
}

bool TDesktopKeyboard::Release(const QKeyEvent& event) {
    if (LeftOver_.erase(PlaceOf(event)) > 0) {
        return true;
    }
    const auto held = Held_.extract(PlaceOf(event));
    const TVirtualKey key = held ? held.mapped() : ToVirtualKey(event);
    return Hook_ != nullptr && key != vkNone && Hook_->KeyUp(key);
}

// Until its key-up, since the first repeat after a change of window may come unmarked. A repeat
// whose key-down no window has seen was pressed elsewhere.
bool TDesktopKeyboard::IsLeftOver(const QKeyEvent& event) const {
    const quint32 place = PlaceOf(event);
    return LeftOver_.contains(place) || (event.isAutoRepeat() && !Held_.contains(place));
}

void TDesktopKeyboard::LoseKeyboard() {
    for (const auto& [place, key] : std::exchange(Held_, {})) {
        LeftOver_.insert(place);
        if (Hook_ != nullptr) {
            Hook_->KeyUp(key);
        }
    }
}

}  // namespace platform
