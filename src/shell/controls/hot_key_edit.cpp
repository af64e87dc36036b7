#include "shell/controls/hot_key_edit.h"

#include <algorithm>
#include <array>

#include <QKeyEvent>

#include "platform/desktop/key_table.h"
#include "shell/controls/parts.h"

namespace shell {
namespace {

using namespace platform;

constexpr std::array kRefusedKeys{vkNone, vkShift, vkControl, vkAlt, vkTab, vkEscape};

}  // namespace

THotKeyEdit::THotKeyEdit() {
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignCenter);
    setPlaceholderText("None");
}

void THotKeyEdit::SetKey(TVirtualKey key) {
    Key_ = key;
    setText(ToQString(KeyName(key)));
    if (hasFocus()) {
        selectAll();
    }
    if (OnChange) {
        OnChange();
    }
}

bool THotKeyEdit::Takes(const QKeyEvent& event) const {
    const TVirtualKey key = ToVirtualKey(event);
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           std::ranges::count(kRefusedKeys, key) == 0 && (key != vkReturn || TakesEnter);
}

// A key that is taken is nobody's shortcut.
bool THotKeyEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->setAccepted(Takes(*static_cast<QKeyEvent*>(event)));
        return true;
    }
    return QLineEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event) {
    event->setAccepted(Takes(*event));
    if (event->isAccepted()) {
        const TVirtualKey key = ToVirtualKey(*event);
        SetKey(key == vkBack ? vkNone : key);
    }
}

// There is no caret, so the selection shows which editor listens. A click would undo it.
void THotKeyEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Defer(this, [this] {
        if (hasFocus()) {
            selectAll();
        }
    });
}

void THotKeyEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (OnExit && event->reason() != Qt::ActiveWindowFocusReason) {
        Defer(this, [this] {
            if (isVisible()) {
                OnExit();
            }
        });
    }
}

}  // namespace shell
