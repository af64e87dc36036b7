/*
 * Shows a small notice with an animation at the centre of the screen, and hides it for as long as
 * a modal dialog blocks it.
 */
#include "netbattle/dialogs/connecting_to_lobby_dlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include "netbattle/dialogs/wait_animation.h"

namespace netbattle {
namespace {

constexpr int kMargin = 16;

}  // namespace

TConnectingToLobbyDlg::TConnectingToLobbyDlg(const platform::TResourceLibrary& programResources)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint) {
    setWindowTitle("Gravok Fracas");
    // Keeps this window from counting when Qt decides whether the last window has closed and the
    // program should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setHorizontalSpacing(kMargin);
    layout->addWidget(new TWaitAnimation(programResources), 0, 0, 2, 1);
    layout->addWidget(new QLabel("Please wait."), 0, 1, Qt::AlignBottom);
    layout->addWidget(new QLabel("Connecting to a Lobby Session..."), 1, 1, Qt::AlignTop);

    // The layout must set the size first, because the centring uses rect(). A 300 by 100 window
    // has its centre at (149, 49), and that is subtracted from the screen's centre.
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
}

// Qt sends WindowBlocked when a modal dialog shuts this window off and WindowUnblocked when it is
// released. The queued call takes a copy of the outcome, as the event no longer exists when it
// runs, and it is dropped if this window is destroyed first.
bool TConnectingToLobbyDlg::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        // Not from inside the notice, which Qt sends while it walks its list of windows.
        QMetaObject::invokeMethod(
            this, [this, shown = event->type() == QEvent::WindowUnblocked] { setVisible(shown); },
            Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

}  // namespace netbattle
