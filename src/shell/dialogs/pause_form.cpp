/*
 * Draws a small framed box over the main window, hidden until Open centers it and takes the focus.
 */
#include "shell/dialogs/pause_form.h"

#include <QKeyEvent>

namespace shell {

TPauseForm::TPauseForm(QWidget& mainWindow) : QLabel("Paused...", &mainWindow) {
    setMinimumSize(116, 32);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    hide();
}

void TPauseForm::Open() {
    adjustSize();
    move(parentWidget()->rect().center() - rect().center());
    show();
    raise();
    setFocus();
}

void TPauseForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Repeats of a held key don't close the box.
    if (!event->isAutoRepeat() &&
        (key == Qt::Key_Escape || key == Qt::Key_F2 || key == Qt::Key_F3)) {
        hide();
    }
    // An ignored event goes on to the parent, so the main window gets the closing key too.
    event->ignore();
}

}  // namespace shell
