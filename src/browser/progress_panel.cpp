/*
 * Paints a progress bar from two stored numbers; setting them only schedules a repaint, which
 * paintEvent carries out.
 */
#include "browser/progress_panel.h"

#include <QPainter>

namespace browser {

TProgressPanel::TProgressPanel(QWidget* parent) : QWidget(parent) {
    constexpr int kWidth = 100;
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void TProgressPanel::SetProgress(int progress, int progressMax) {
    Progress_ = progress;
    ProgressMax_ = progressMax;
    update();
}

void TProgressPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (ProgressMax_ > 0) {
        // Multiplies before dividing, as these are integers: 30 of 120 at width 100 gives 25
        // pixels, not 0.
        painter.fillRect(0, 0, width() * Progress_ / ProgressMax_, height(), palette().dark());
    }
    painter.setPen(palette().color(QPalette::Dark));
    // The outline reaches one pixel further right and down than its rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace browser
