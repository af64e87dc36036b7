#pragma once

#include <functional>

#include <QWidget>

namespace netbattle {

// The tip for a player who is out. It never takes the keyboard, as its keys belong to the game.
class TObservingForm final : public QWidget {
public:
    TObservingForm(QWidget& mainWindow, const std::function<void(bool show)>& onShowAgainChanged);

    // At the bottom left of the main window.
    void ShowTip();
};

}  // namespace netbattle
