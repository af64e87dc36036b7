#include "shell/window/client_area.h"

#include <utility>

#include <QPaintEvent>
#include <QPainter>

namespace shell {

TClientArea::TClientArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TClientArea::SetBackground(QImage background, std::shared_ptr<const void> pixels) {
    Background_ = std::move(background);
    Pixels_ = std::move(pixels);
    update();
}

void TClientArea::ShowTopLine(bool shown) {
    TopLine_ = shown;
    update();
}

void TClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int top = TopLine_ ? kTopLineHeight : 0;
    if (TopLine_) {
        painter.fillRect(0, 0, width(), 1, palette().light());
        painter.fillRect(0, 1, width(), 1, palette().dark());
    }
    // A window system may make the window larger than it asked to be.
    for (const QRect& bare :
         QRegion(0, top, width(), height()) - Background_.rect().translated(0, top)) {
        painter.fillRect(bare, Qt::black);
    }
    // Only what is to be painted is converted from the background's palette.
    const QRect painted = event->rect() & Background_.rect().translated(0, top);
    painter.drawImage(painted, Background_, painted.translated(0, -top));
}

}  // namespace shell
