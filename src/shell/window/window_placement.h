#pragma once

#include <optional>

#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

namespace shell {

// Keeps a window's picture at one rectangle of the screen, as far as the window system allows. The
// frame and the menu go around that rectangle. Where the screen has no room for them, the framed
// window gives way, so that its caption can always be reached.
class TWindowPlacement : public QObject {
public:
    // `headroom` is the height of what the framed window shows above the picture.
    TWindowPlacement(QWidget& window, QRect bounds, int headroom);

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
    int Headroom_;
    bool Framed_ = true;
    QMargins Frame_;
    QTimer Settling_;
    std::optional<QRect> Refused_;  // where the window was when it was last told to leave
};

}  // namespace shell
