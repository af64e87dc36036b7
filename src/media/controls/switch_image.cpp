/*
 * Draws a clickable picture that changes with the state of the control and the mouse. Mouse and
 * enabling events end in SetHovered, which repaints; painting asks ShownPicture, which works the
 * choice out afresh from the enabled flag, State_ and Hovered_. Disabled is never kept in State_,
 * so it cannot overwrite the state to return to.
 */
#include "media/controls/switch_image.h"

#include <QEvent>
#include <QPainter>

namespace media {

TSwitchImage::TSwitchImage(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TSwitchImage::SetPicture(const QPixmap& picture) {
    NormalPicture_ = picture;
    // The size policy is fixed and the hint comes from this picture, so the layout must be told.
    updateGeometry();
    update();
}

void TSwitchImage::SetEnterPicture(const QPixmap& picture) {
    if (!picture.isNull()) {
        EnterPicture_ = picture;
        update();
    }
}

void TSwitchImage::SetDisabledPicture(const QPixmap& picture) {
    if (!picture.isNull()) {
        DisabledPicture_ = picture;
        update();
    }
}

const QPixmap& TSwitchImage::ShownPicture() const {
    switch (SwitchState()) {
        case TSwitchState::Normal:
            return Hovered_ ? EnterPicture_ : NormalPicture_;
        case TSwitchState::Disabled:
            return DisabledPicture_;
        case TSwitchState::Entered:
            return EnterPicture_;
        case TSwitchState::Still:
            break;
    }
    return NormalPicture_;
}

void TSwitchImage::SetState(TSwitchState state) {
    if (state != TSwitchState::Disabled) {
        State_ = state;
    }
    setEnabled(state != TSwitchState::Disabled);
    // Also repaints, which a change such as Normal to Still needs, because setEnabled does nothing
    // when the flag stays the same.
    SetHovered(false);
}

QSize TSwitchImage::sizeHint() const {
    // A picture of 200 by 100 pixels with a device pixel ratio of 2 gives 100 by 50.
    return NormalPicture_.deviceIndependentSize().toSize();
}

void TSwitchImage::enterEvent(QEnterEvent* event) {
    SetHovered(true);
    QAbstractButton::enterEvent(event);
}

void TSwitchImage::leaveEvent(QEvent* event) {
    SetHovered(false);
    QAbstractButton::leaveEvent(event);
}

void TSwitchImage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        SetHovered(false);
    }
    QAbstractButton::changeEvent(event);
}

void TSwitchImage::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, ShownPicture());
}

void TSwitchImage::SetHovered(bool hovered) {
    Hovered_ = hovered;
    update();
}

}  // namespace media
