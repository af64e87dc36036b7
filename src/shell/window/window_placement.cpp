#include "shell/window/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace shell {
namespace {

// How long the window must have been left alone before it goes back, in milliseconds.
constexpr int kSettlingTime = 150;

constexpr Qt::WindowFlags kFramed = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint;

}  // namespace

TWindowPlacement::TWindowPlacement(QWidget& window, QRect bounds)
    : Window_(window), Bounds_(bounds) {
    Window_.setWindowFlags(kFramed);
    Place();
    Settling_.setSingleShot(true);
    Settling_.setInterval(kSettlingTime);
    connect(&Settling_, &QTimer::timeout, this, &TWindowPlacement::PlaceAgain);
    Window_.installEventFilter(this);
}

void TWindowPlacement::SetFramed(bool framed) {
    Framed_ = framed;
    Refused_.reset();
    const Qt::WindowFlags flags = framed ? kFramed : kFramed | Qt::FramelessWindowHint;
    // QWidget::setWindowFlags would replace the system's window by a new one.
    Window_.overrideWindowFlags(flags);
    if (QWindow* handle = Window_.windowHandle()) {
        handle->setFlags(flags);
    }
    Place();
    Settling_.start();
}

bool TWindowPlacement::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
        Settling_.start();
    }
    return false;
}

QRect TWindowPlacement::WantedBounds() const {
    const QRect fitting = Bounds_ & (Window_.screen()->availableGeometry() - Frame_);
    return Framed_ && !fitting.isEmpty() ? fitting : Bounds_;
}

void TWindowPlacement::Place() {
    const QRect bounds = WantedBounds();
    Window_.setFixedSize(bounds.size());
    Window_.setGeometry(bounds);
}

void TWindowPlacement::PlaceAgain() {
    if (!Window_.isVisible() || Window_.isMinimized()) {
        return;
    }
    if (Framed_) {
        Frame_ = Window_.windowHandle()->frameMargins();
    }
    const QRect current = Window_.geometry();
    if (current != WantedBounds() && current != Refused_) {
        Refused_ = current;
        Place();
    }
}

}  // namespace shell
