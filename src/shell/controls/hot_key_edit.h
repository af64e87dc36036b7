#pragma once

#include <functional>

#include <QLineEdit>

#include "platform/keyboard.h"

namespace shell {

// Takes the key that is pressed in it, never with Shift, Ctrl or Alt. Backspace empties it; Tab and
// Esc keep their meaning for the dialog, and so does Enter unless TakesEnter.
class THotKeyEdit final : public QLineEdit {
public:
    THotKeyEdit();

    bool TakesEnter = false;
    std::function<void()> OnChange;

    // Runs after the user has moved the focus to another control of the window.
    std::function<void()> OnExit;

    platform::TVirtualKey Key() const { return Key_; }
    void SetKey(platform::TVirtualKey key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool Takes(const QKeyEvent& event) const;

    platform::TVirtualKey Key_ = platform::vkNone;
};

}  // namespace shell
