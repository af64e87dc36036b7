#include "platform/desktop/desktop_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

namespace platform {
namespace {

int RunBox(QMessageBox::Icon icon, const char* title, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, QString::fromStdString(text).replace('\r', '\n'), buttons);
    box.setTextFormat(Qt::PlainText);
    // Not its parent: that window may be destroyed while the box is open.
    if (const QWidget* owner = QApplication::activeWindow()) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    return box.exec();
}

}  // namespace

void TDesktopMessageBoxes::Show(TMessageKind kind, const std::string& text) {
    switch (kind) {
        case TMessageKind::Information:
            RunBox(QMessageBox::Information, "Information", text, QMessageBox::Ok);
            break;
        case TMessageKind::Warning:
            RunBox(QMessageBox::Warning, "Warning", text, QMessageBox::Ok);
            break;
        case TMessageKind::Error:
            RunBox(QMessageBox::Critical, "Error", text, QMessageBox::Ok);
            break;
    }
}

bool TDesktopMessageBoxes::Confirm(const std::string& question) {
    return RunBox(QMessageBox::Question, "Confirm", question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace platform
