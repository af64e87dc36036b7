/*
 * Keeps a picture of what was presented and paints the widget from that alone. Present copies
 * pixels into Picture_, adds the area to Drawn_ and repaints at once, unless a redraw is under
 * way. Invalidate posts an event, on whose arrival Redraw empties Drawn_ and calls the handler,
 * which may call Present in turn. The host creates the boxes and keeps them beneath the window's
 * other children.
 */
#include "platform/desktop/paint_box_widget.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "platform/desktop/images.h"

namespace platform {
namespace {

constexpr auto kRedrawEvent = QEvent::User;

QRect ToQtRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

}  // namespace

TPaintBoxWidget::TPaintBoxWidget(QWidget* parent) : QWidget(parent) {}

void TPaintBoxWidget::Present(const TPixelView& source, const TRect& from, const TRect& to,
                              TCopyOptions options) {
    // A hidden widget gets its resize event only once it is shown, so the picture may still have
    // the old size here.
    FitPicture();
    const TPixelBuffer picture = ImagePixels(Picture_);
    // Only the area to mark and repaint is clipped: a target from 600 to 700 in a picture 640 wide
    // changes 40 columns. StretchPixels still gets the whole of `to`, which keeps the scale right.
    const QRect changed = ToQtRect(IntersectRect(to, picture.Bounds()));
    if (changed.isEmpty()) {
        return;
    }
    StretchPixels(source, from, picture, to, options);
    SetDrawn(Drawn_.united(changed));
    if (!Redrawing_) {
        // At a fractional scale, a device pixel on the edge is shared with the neighbours.
        const double scale = devicePixelRatio();
        // No margin at a scale of 2, one pixel on each side at 1.25.
        const int margin = scale == std::floor(scale) ? 0 : 1;
        repaint(changed.adjusted(-margin, -margin, margin, margin));
    }
}

TPixelView TPaintBoxWidget::Pixels() const {
    return ImagePixels(Picture_);
}

TRect TPaintBoxWidget::Bounds() const {
    return MakeBounds(x(), y(), width(), height());
}

void TPaintBoxWidget::SetBounds(const TRect& bounds) {
    setGeometry(ToQtRect(bounds));
    Invalidate();
}

void TPaintBoxWidget::SetOnPaint(std::function<void()> handler) {
    OnPaint_ = std::move(handler);
    Invalidate();
}

void TPaintBoxWidget::Invalidate() {
    // Calls made before the event arrives share a single redraw. Qt owns the event once it is
    // posted.
    if (!std::exchange(RedrawPending_, true)) {
        QCoreApplication::postEvent(this, std::make_unique<QEvent>(kRedrawEvent).release());
    }
}

void TPaintBoxWidget::SetCursorVisible(bool visible) {
    setCursor(visible ? Qt::ArrowCursor : Qt::BlankCursor);
}

bool TPaintBoxWidget::event(QEvent* event) {
    if (event->type() == kRedrawEvent) {
        Redraw();
        return true;
    }
    // The picture is replaced before the base class handles the event; the redraw requested below
    // then fills it through the handler.
    if (event->type() == QEvent::Resize) {
        FitPicture();
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        Invalidate();
    }
    return QWidget::event(event);
}

// Without a smoothing hint the painter repeats pixels, which keeps them crisp on a scaled display.
void TPaintBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Where the box is not fully drawn, the clip lets the window beneath show through instead of
    // the picture's black.
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
        painter.setClipRegion(Drawn_);
    }
    painter.drawImage(0, 0, Picture_);
}

void TPaintBoxWidget::FitPicture() {
    if (Picture_.size() != size()) {
        Picture_ = QImage(size(), QImage::Format_RGB32);
        Picture_.fill(Qt::black);
        // The new picture holds nothing that was presented, so the drawn area has to start over
        // with it.
        SetDrawn({});
    }
}

// The window beneath a box that is covered all over is not painted along with it.
void TPaintBoxWidget::SetDrawn(const QRegion& drawn) {
    Drawn_ = drawn;
    setAttribute(Qt::WA_OpaquePaintEvent, Drawn_ == rect());
}

void TPaintBoxWidget::Redraw() {
    // Cleared before the handler runs, so that an Invalidate from inside it posts a new event and
    // is not lost.
    RedrawPending_ = false;
    SetDrawn({});
    // This only schedules the painting, so one paint shows everything that the handler presents.
    update();
    if (OnPaint_) {
        // Present sees this flag and skips its immediate repaint. The old value returns even if
        // the handler throws.
        const QScopedValueRollback redrawing(Redrawing_, true);
        OnPaint_();
    }
}

std::unique_ptr<TPaintBox> TWidgetPaintBoxHost::CreatePaintBox(const TRect& bounds) {
    auto box = std::make_unique<TPaintBoxWidget>(&Window_);
    box->SetBounds(bounds);
    // Qt lists children from the lowest to the topmost, and the new box starts on top. Going under
    // the first child that is neither a box nor a window of its own puts it beneath all such
    // children, yet above the older boxes.
    for (QWidget* sibling : Window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!sibling->isWindow() && dynamic_cast<TPaintBoxWidget*>(sibling) == nullptr) {
            box->stackUnder(sibling);
            break;
        }
    }
    box->show();
    return box;
}

void TWidgetPaintBoxHost::InvalidateAll() {
    for (QObject* child : Window_.children()) {
        if (auto* box = dynamic_cast<TPaintBoxWidget*>(child)) {
            box->Invalidate();
        }
    }
}

}  // namespace platform
