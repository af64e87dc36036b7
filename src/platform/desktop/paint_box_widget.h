#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QWidget>

#include "platform/surface.h"

namespace platform {

// A paint box as a widget. It keeps what it shows, so uncovering it, or changing a label on top of
// it, never calls into the game. The mouse works as if on the window beneath.
class TPaintBoxWidget : public QWidget, public TPaintBox {
public:
    explicit TPaintBoxWidget(QWidget* parent = nullptr);

    void Present(const TPixelView& source, const TRect& from, const TRect& to,
                 TCopyOptions options) override;
    TPixelView Pixels() const override;

    TRect Bounds() const override;
    void SetBounds(const TRect& bounds) override;
    void SetOnPaint(std::function<void()> handler) override;
    void Invalidate() override;
    void SetCursorVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitPicture();
    void SetDrawn(const QRegion& drawn);
    void Redraw();

    QImage Picture_;
    QRegion Drawn_;  // the part of Picture_ that has been presented
    std::function<void()> OnPaint_;
    bool RedrawPending_ = false;
    bool Redrawing_ = false;
};

// Puts paint boxes on a widget, above the older boxes and beneath its other children. The boxes
// must be destroyed before the widget is.
class TWidgetPaintBoxHost final : public TPaintBoxHost {
public:
    explicit TWidgetPaintBoxHost(QWidget& window) : Window_(window) {}

    std::unique_ptr<TPaintBox> CreatePaintBox(const TRect& bounds) override;

    // Has every box on the widget drawn anew, which QWidget::update does not.
    void InvalidateAll();

private:
    QWidget& Window_;
};

}  // namespace platform
