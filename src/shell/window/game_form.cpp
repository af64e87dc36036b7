/*
 * Switches the main window between its framed form with menus and the bare play screen, and turns
 * key releases, lost focus and close requests into calls of the handlers set from outside.
 * SetPlayScreen ends in a full Repaint, which in turn ends in ShowGameState. A lost focus does not
 * act at once: changeEvent starts a single-shot timer, and CheckActivation decides when it fires.
 */
#include "shell/window/game_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include "core/game/core.h"
#include "platform/desktop/application.h"
#include "platform/desktop/images.h"
#include "platform/desktop/key_table.h"

namespace shell {
namespace {

// In milliseconds.
constexpr int kPaletteReleaseTime = 100;  // for the hidden window to give its colours back
constexpr int kFocusSettlingTime = 100;

// The origin counts from the primary screen's corner, which need not be (0, 0): an origin of (100,
// 50) on a screen that starts at (1920, 0) gives (2020, 50).
QRect WindowBounds(const core::TDisplayMetrics& metrics) {
    const QRect onScreen(metrics.WindowOrigin.X, metrics.WindowOrigin.Y, metrics.Window.Width,
                         metrics.Window.Height);
    return onScreen.translated(QGuiApplication::primaryScreen()->geometry().topLeft());
}

}  // namespace

// Placement_ takes its height from Menu_ here, so Menu_ must stay declared before it.
TGameForm::TGameForm(core::TCore& core)
    : Core_(core),
      Placement_(*this, WindowBounds(core.CurrentStyle().Metrics()),
                 Menu_.sizeHint().height() + TClientArea::kTopLineHeight) {
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins({});
    layout->setMenuBar(&Menu_);
    layout->addWidget(&Client_);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    FocusSettling_.setSingleShot(true);
    FocusSettling_.setInterval(kFocusSettlingTime);
    FocusSettling_.callOnTimeout(platform::Guarded([this] { CheckActivation(); }));
}

void TGameForm::Repaint() {
    const auto background = Core_.Game().SharedBackground();
    // The image is only a view of the pixels, so the client area also gets a share in the
    // background that owns them.
    Client_.SetBackground(platform::ViewImage(background->Pixels()), background);
    PaintBoxes_.InvalidateAll();
    Core_.Game().UpdateLabels();
    ShowGameState();
}

void TGameForm::ShowGameState() {
    const bool paused = PlayScreen_ && Core_.Game().State() == core::gsPaused;
    // To a window's title, "[*]" would be a placeholder.
    const QString name =
        QString::fromStdString(Core_.CurrentConfig().Player().Name).replace("[*]", "[*][*]");
    setWindowTitle("Gravok Fracas - " + name + (paused ? " [Paused]" : ""));
    if (paused) {
        const core::TCurrentStyle& style = Core_.CurrentStyle();
        PauseSign_.ShowFor(style.Style().Id, style.Metrics());
    } else {
        PauseSign_.hide();
        PauseBox_.hide();
    }
}

void TGameForm::RestoreIfMinimised() {
    if (isMinimized()) {
        showNormal();
        raise();
        activateWindow();
    }
}

void TGameForm::RunColourfulDialog(const std::function<void()>& dialog) {
    // The guard brings the window back even when the dialog throws.
    const auto showAgain = qScopeGuard([this] { show(); });
    const core::TCoreServices& services = Core_.Services();
    if (services.Display.IsPaletteScreen()) {
        hide();
        // The condition is never met, so only the time limit ends the wait.
        services.MainThread.ProcessMessagesUntil([] { return false; }, kPaletteReleaseTime);
    }
    dialog();
}

void TGameForm::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        PressedHere_.insert(platform::ToVirtualKey(*event));
    }
}

void TGameForm::keyReleaseEvent(QKeyEvent* event) {
    const platform::TVirtualKey key = platform::ToVirtualKey(*event);
    // Auto-repeat is tested first: a held key can send releases too, and one of them would
    // otherwise use up the recorded press.
    if (!event->isAutoRepeat() && PressedHere_.erase(key) > 0 && Handlers_.GameKey) {
        Handlers_.GameKey(key);
    }
}

void TGameForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    const QEvent::Type change = event->type();
    if ((change == QEvent::ActivationChange || change == QEvent::WindowStateChange) && IsLeft()) {
        FocusSettling_.start();
    }
}

// A menu or a dialog that has just closed may leave news of a lost focus behind, which the window
// system is about to take back.
void TGameForm::CheckActivation() {
    const bool wasPlayScreen = PlayScreen_;
    QGuiApplication::sync();
    if (PlayScreen_ != wasPlayScreen) {
        // The waiting has let through the key that closed the menu, and that news is yet to come.
        FocusSettling_.start();
    } else if (IsLeft() && Handlers_.Deactivate) {
        // A key still held now may be released elsewhere, and its stale entry would let a later
        // release act without a press.
        PressedHere_.clear();
        Handlers_.Deactivate();
    }
}

void TGameForm::closeEvent(QCloseEvent* event) {
    event->setAccepted(!Handlers_.CloseQuery || Handlers_.CloseQuery());
}

void TGameForm::SetPlayScreen(bool playScreen) {
    if (playScreen == PlayScreen_) {
        return;
    }
    // Set before the rest, since Repaint reads it through ShowGameState.
    PlayScreen_ = playScreen;
    Menu_.setVisible(!playScreen);
    Client_.ShowTopLine(!playScreen);
    Placement_.SetFramed(!playScreen);
    // Applies the new layout now instead of in the event loop, so that the panels are placed after
    // the client area has its new geometry.
    layout()->activate();
    setFocus();
    Core_.Game().PlacePanels();
    Repaint();
}

}  // namespace shell
