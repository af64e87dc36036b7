#pragma once

#include <cstdint>

#include <QAbstractButton>
#include <QPixmap>

namespace media {

enum class TSwitchState : uint8_t {
    Normal = 0,  // shows the entered picture under the mouse
    Disabled = 1,
    Entered = 2,
    Still = 3,  // the normal picture, wherever the mouse is
};

// An image that can be clicked, with a normal, an entered and a disabled picture. It takes no
// keyboard focus, and its text is only its name for a screen reader.
class TSwitchImage final : public QAbstractButton {
public:
    explicit TSwitchImage(QWidget* parent = nullptr);

    // The normal picture gives the control its preferred size. For the others, null is ignored.
    void SetPicture(const QPixmap& picture);
    void SetEnterPicture(const QPixmap& picture);
    void SetDisabledPicture(const QPixmap& picture);
    const QPixmap& ShownPicture() const;

    // Disabling the control is the same as the disabled state; enabling it restores the one before.
    TSwitchState SwitchState() const { return isEnabled() ? State_ : TSwitchState::Disabled; }
    void SetState(TSwitchState state);

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetHovered(bool hovered);

    QPixmap NormalPicture_;
    QPixmap EnterPicture_;
    QPixmap DisabledPicture_;
    TSwitchState State_ = TSwitchState::Normal;  // while the control is enabled
    bool Hovered_ = false;
};

}  // namespace media
