/*
 * Holds two helpers for the battle's windows: one builds the picture at a dialog's side, the other
 * minimises or restores the program's top-level windows together.
 */
#include "netbattle/dialogs/battle_dialog_context.h"

#include <QApplication>
#include <QLabel>

#include "platform/desktop/images.h"

namespace netbattle {
namespace {

// The colour in which the pictures end, for a dialog that is taller than they are.
constexpr QRgb kPictureBackdrop = 0x0B0820;

}  // namespace

// The panel has no parent yet, so the caller must put it into a layout or otherwise take
// ownership.
QWidget* MakePicturePanel(const TBattleDialogContext& context, const std::string& picture) {
    auto* panel = new QLabel;
    panel->setObjectName("DialogImage");
    panel->setPixmap(platform::LoadBitmap(
        context.MainLibrary, context.Display.IsPaletteScreen() ? picture + "_256" : picture));
    panel->setAlignment(Qt::AlignCenter);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, kPictureBackdrop);
    panel->setPalette(colors);
    // Makes the label paint the backdrop colour itself around the picture.
    panel->setAutoFillBackground(true);
    return panel;
}

void SetApplicationMinimized(bool minimized) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isMinimized() != minimized) {
            // Changes only the minimised flag, so a window that was maximised comes back
            // maximised.
            window->setWindowState(window->windowState().setFlag(Qt::WindowMinimized, minimized));
            if (!minimized) {
                window->activateWindow();
            }
        }
    }
}

}  // namespace netbattle
