#pragma once

#include <functional>
#include <set>

#include <QTimer>
#include <QWidget>

#include "core/game/game_window.h"
#include "platform/desktop/paint_box_widget.h"
#include "platform/keyboard.h"
#include "shell/dialogs/pause_form.h"
#include "shell/window/client_area.h"
#include "shell/window/label_screen.h"
#include "shell/window/main_menu.h"
#include "shell/window/pause_sign.h"
#include "shell/window/window_placement.h"

namespace core {
class TCore;
}

namespace shell {

// The main window: framed and with its menus, or the bare play screen. It shows the game and
// reports what the user does; what follows from that is the commands' business.
class TGameForm final : public QWidget, public core::DGameWindow {
public:
    struct THandlers {
        std::function<void(platform::TVirtualKey)> GameKey;
        std::function<void()> Deactivate;
        std::function<bool()> CloseQuery;  // true lets the window close
    };

    // A player must be logged in. The game may be created later, and must be destroyed first.
    explicit TGameForm(core::TCore& core);

    void SetHandlers(THandlers handlers) { Handlers_ = std::move(handlers); }

    TMainMenu& Menu() { return Menu_; }
    core::DStyleScreen& Labels() { return Labels_; }
    platform::TPaintBoxHost& PaintBoxes() { return PaintBoxes_; }

    // Where a point of the style's layout lies on the screen.
    QPoint ToScreen(platform::TPoint point) const {
        return Client_.mapToGlobal(QPoint(point.X, point.Y));
    }

    bool OnPlayScreen() const override { return PlayScreen_; }
    void ShowPlayScreen() { SetPlayScreen(true); }
    void RestoreScreen() override { SetPlayScreen(false); }

    // Draws everything anew, in the game's present style and state.
    void Repaint();

    // The caption and the sign on the play screen say whether the game is paused, and the pause box
    // goes with the pause.
    void ShowGameState();
    void ShowPauseBox() { PauseBox_.Open(); }

    // Comes back, and to the front, when it is minimised.
    void RestoreIfMinimised();

    // Runs a modal dialog with colours of its own. A palette screen cannot show both, so there the
    // window is hidden meanwhile.
    void RunColourfulDialog(const std::function<void()>& dialog);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetPlayScreen(bool playScreen);
    bool IsLeft() const { return !isActiveWindow() || isMinimized(); }
    void CheckActivation();

    core::TCore& Core_;
    THandlers Handlers_;
    TMainMenu Menu_{this};
    TClientArea Client_{this};
    TPauseForm PauseBox_{*this};
    TLabelScreen Labels_{Client_};
    platform::TWidgetPaintBoxHost PaintBoxes_{Client_};
    TPauseSign PauseSign_{Client_};
    TWindowPlacement Placement_;
    QTimer FocusSettling_;
    bool PlayScreen_ = false;

    // Keys act on their release, but only when their press came here too: the F2 that the menu took
    // to start a game, or the Esc that closed a dialog, does not act a second time.
    std::set<platform::TVirtualKey> PressedHere_;
};

}  // namespace shell
