#include "platform/desktop/desktop_message_boxes.h"

#include <optional>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace platform {
namespace {

class TBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The owner does not become its parent: that window may be destroyed while the box is open.
    void StandOver(const QWidget& owner) {
        winId();
        windowHandle()->setTransientParent(owner.windowHandle());
        // Qt may have missed where a borderless window was put; ours open in the screen's middle.
        const bool borderless = owner.windowFlags().testFlag(Qt::FramelessWindowHint);
        Centre_ = (borderless ? owner.screen()->geometry() : owner.geometry()).center();
    }

private:
    // Only now is the size known. Qt would place the box as if its owner lay in the screen's
    // corner.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (Centre_ && !event->spontaneous()) {
            setGeometry(rect().translated(*Centre_ - rect().center()));
        }
    }

    std::optional<QPoint> Centre_;
};

int RunBox(QMessageBox::Icon icon, const char* title, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    TBox box(icon, title, QString::fromStdString(text).replace('\r', '\n'), buttons);
    box.setTextFormat(Qt::PlainText);
    if (const QWidget* owner = QApplication::activeWindow()) {
        box.StandOver(*owner);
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
