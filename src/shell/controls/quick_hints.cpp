#include "shell/controls/quick_hints.h"

#include <QApplication>
#include <QToolTip>

namespace shell {
namespace {

constexpr int kHintPause = 5;         // ms
constexpr int kHintHidePause = 5000;  // ms
constexpr QColor kHintColor(0xCE, 0xD2, 0xAE);

}  // namespace

TQuickHints::TQuickHints() : FormerPalette_(QToolTip::palette()) {
    QPalette palette = FormerPalette_;
    palette.setColor(QPalette::ToolTipBase, kHintColor);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);

    Pause_.setSingleShot(true);
    Pause_.setInterval(kHintPause);
    connect(&Pause_, &QTimer::timeout, this, [this] { ShowHint(); });
    qApp->installEventFilter(this);
}

TQuickHints::~TQuickHints() {
    QToolTip::setPalette(FormerPalette_);
}

bool TQuickHints::eventFilter(QObject* receiver, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || widget->toolTip().isEmpty()) {
        return false;
    }
    if (event->type() == QEvent::Enter) {
        Entered_ = widget;
        Pause_.start();
    }
    return event->type() == QEvent::ToolTip;
}

void TQuickHints::ShowHint() const {
    if (Entered_ && Entered_->underMouse()) {
        QToolTip::showText(QCursor::pos(), Entered_->toolTip(), Entered_, Entered_->rect(),
                           kHintHidePause);
    }
}

}  // namespace shell
