/*
 * Makes a held key arrive as marked repeats, and asks the X server which keys are down. The
 * constructor has the server leave out the key-ups between repeats, then installs a filter on the
 * whole application. For each window, the filter compares a key with the last one pressed at
 * ShortcutOverride, and uses the answer at the KeyPress that follows.
 */
#include "platform/desktop/key_repeat.h"

#include <array>
#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>

// Last, as its macros take names that Qt uses.
#include <X11/XKBlib.h>
#undef KeyPress
#undef KeyRelease
#undef FocusOut

namespace platform {
namespace {

Display* X11Display() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when Qt runs on something other than X11, such as Wayland, so callers must check.
    return x11 != nullptr ? x11->display() : nullptr;
}

void SendAsRepeat(QObject& receiver, const QKeyEvent& key) {
    QKeyEvent repeat(QEvent::KeyPress, key.key(), key.modifiers(), key.nativeScanCode(),
                     key.nativeVirtualKey(), key.nativeModifiers(), key.text(), true);
    QCoreApplication::sendEvent(&receiver, &repeat);
}

}  // namespace

bool IsKeyDownNow(quint32 scanCode) {
    constexpr quint32 kKeyCodes = 256;
    Display* display = X11Display();
    if (display == nullptr || scanCode >= kKeyCodes) {
        return true;
    }
    std::array<char, kKeyCodes / 8> keys{};
    XQueryKeymap(display, keys.data());
    // The server fills one bit per key code, lowest bit first: code 38 is bit 6 of byte 4.
    return (static_cast<unsigned char>(keys[scanCode / 8]) & (1U << (scanCode % 8))) != 0;
}

TKeyRepeat::TKeyRepeat() {
    if (Display* display = X11Display(); display != nullptr) {
        XkbSetDetectableAutoRepeat(display, True, nullptr);
    }
    qGuiApp->installEventFilter(this);
}

bool TKeyRepeat::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWindowType()) {
        return false;
    }
    const auto key = [event]() -> const QKeyEvent& { return *static_cast<QKeyEvent*>(event); };
    switch (event->type()) {
        // This precedes every key-down, even one that a shortcut is about to take.
        case QEvent::ShortcutOverride:
            // Code 0 means that no key is held, so events without a scan code are not taken for
            // repeats.
            Repeating_ = LastPressed_ != 0 && LastPressed_ == key().nativeScanCode();
            LastPressed_ = key().nativeScanCode();
            return false;
        case QEvent::KeyPress:
            // The flag is cleared before sending because the new event passes through this same
            // filter. There it is already marked as a repeat and goes on to the window.
            if (std::exchange(Repeating_, false) && !key().isAutoRepeat()) {
                SendAsRepeat(*receiver, key());
                return true;
            }
            return false;
        case QEvent::KeyRelease:
            // Only the last key pressed clears the record. With A and then B held, letting go of A
            // must not make B's next repeat look like a new press.
            if (!key().isAutoRepeat() && LastPressed_ == key().nativeScanCode()) {
                LastPressed_ = 0;
            }
            return key().isAutoRepeat();
        // The key-up may now go to another application.
        case QEvent::FocusOut:
            LastPressed_ = 0;
            return false;
        default:
            return false;
    }
}

}  // namespace platform
