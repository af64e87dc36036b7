#pragma once

#include <map>
#include <optional>
#include <set>

#include <QObject>

#include "platform/desktop/key_repeat.h"
#include "platform/keyboard.h"

class QKeyEvent;

namespace platform {

// Watches every key of the running application. While it exists, no window sees the key-ups that
// the window system puts between a held key's repeats.
//
// When the keyboard leaves a window, every held key counts as released, and the rest of its press
// reaches no window: its repeats would type into the dialog that has just opened, or steer again
// once it has closed, and its key-up may go to the window manager and never come. A key that is
// up by the time the keyboard comes to a window again is free at once.
class TDesktopKeyboard final : public TKeyboard, private QObject {
public:
    TDesktopKeyboard();

    void SetHook(DKeyHook* hook) override { Hook_ = hook; }
    bool IsDown(TVirtualKey key) const override;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool Press(const QKeyEvent& event);
    bool Release(const QKeyEvent& event);
    bool IsLeftOver(const QKeyEvent& event) const;
    void LoseKeyboard();

    DKeyHook* Hook_ = nullptr;
    std::optional<TKeyRepeat> Repeat_;

    // By place on the keyboard, since a modifier may change a key's meaning while it is held.
    std::map<quint32, TVirtualKey> Held_;
    std::set<quint32> LeftOver_;  // held as the keyboard last left a window, by place
};

}  // namespace platform
