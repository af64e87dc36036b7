#pragma once

#include <QObject>

namespace platform {

// Whether the key with that hardware code is down at this moment, as the window system tells. Any
// key counts as down where none tells.
bool IsKeyDownNow(quint32 scanCode);

// While it exists, a held key repeats as key-downs that are marked as repeats, with no key-ups
// between them. By itself Qt takes some of an X server's repeats for real taps on a busy computer.
class TKeyRepeat final : private QObject {
public:
    TKeyRepeat();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    quint32 LastPressed_ = 0;  // a scan code, while that key is held; only the last key repeats
    bool Repeating_ = false;
};

}  // namespace platform
