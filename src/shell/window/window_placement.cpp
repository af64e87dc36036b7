/*
 * Turns the wanted rectangle of the picture into a window geometry, applies it, and corrects it
 * when the window system has put the window elsewhere. The constructor and SetFramed place the
 * window at once. Later moves and activations only restart a timer, and PlaceAgain runs when it
 * ends. That also measures the frame, which the first placing takes as zero.
 */
#include "shell/window/window_placement.h"

#include <algorithm>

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

TWindowPlacement::TWindowPlacement(QWidget& window, QRect bounds, int headroom)
    : Window_(window), Bounds_(bounds), Headroom_(headroom) {
    Window_.setWindowFlags(kFramed);
    Place();
    Settling_.setSingleShot(true);
    Settling_.setInterval(kSettlingTime);
    connect(&Settling_, &QTimer::timeout, this, &TWindowPlacement::PlaceAgain);
    Window_.installEventFilter(this);
}

void TWindowPlacement::SetFramed(bool framed) {
    Framed_ = framed;
    // Forgets the last refusal, so that the window in its new look may be corrected from the same
    // spot.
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
    const QRect room = Window_.screen()->availableGeometry() - Frame_;
    if (!Framed_ || !room.intersects(Bounds_)) {
        return Bounds_;
    }
    // With a top of 0, a headroom of 20 and a room that starts at 30, the top goes to -20 and then
    // to 30: the whole moves down, and the room cuts off what hangs below it.
    QRect framed = Bounds_.adjusted(0, -Headroom_, 0, 0);
    framed.moveTop(std::max(framed.top(), room.top()));
    return framed & room;
}

void TWindowPlacement::Place() {
    const QRect bounds = WantedBounds();
    // The size limits go first, since setGeometry keeps within them.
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
    const QRect current = Window_.windowHandle()->geometry();
    // A window found again where it last refused to leave stays there, or the two sides could move
    // it back and forth for ever.
    if (current != WantedBounds() && current != Refused_) {
        Refused_ = current;
        Place();
        // The widget does nothing when it believes, wrongly, that it is there already.
        Window_.windowHandle()->setGeometry(WantedBounds());
    }
}

}  // namespace shell
