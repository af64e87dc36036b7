#pragma once

#include <optional>

#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

namespace shell {

// Keeps a window at one rectangle of the screen, with or without its frame, as far as the window
// system allows. Where the screen has no room for the frame around that rectangle, the framed
// window shrinks until its caption can be reached.
class TWindowPlacement : public QObject {
public:
    TWindowPlacement(QWidget& window, QRect bounds);

    // The window stays mapped meanwhile, so it keeps the keyboard.
    void SetFramed(bool framed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect WantedBounds() const;
    void Place();
    void PlaceAgain();

    QWidget& Window_;
    QRect Bounds_;
    bool Framed_ = true;
    QMargins Frame_;
    QTimer Settling_;
    std::optional<QRect> Refused_;  // where the window was when it was last told to leave
};

}  // namespace shell
