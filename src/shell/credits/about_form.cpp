/*
 * Shows a frameless credits picture in the middle of the screen and hands two hidden child labels
 * to a roll that writes over it. The key handler starts the roll on one chord; key, mouse and
 * activation events can each close the window.
 */
#include "shell/credits/about_form.h"

#include <QKeyEvent>
#include <QScreen>

#include "core/styles/current_style.h"
#include "platform/desktop/images.h"
#include "shell/controls/parts.h"

namespace shell {
namespace {

constexpr QSize kSize(304, 253);
constexpr int kFrameWidth = 2;
constexpr int kFontHeight = 12;
constexpr auto kAllModifiers = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

QLabel& MakeCreditLabel(QWidget& form, const char* name) {
    auto* label = Named(name, new QLabel(&form));
    QFont font("Arial");
    font.setPixelSize(kFontHeight);
    font.setItalic(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(palette);
    label->hide();
    return *label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent, const TShellDialogContext& context)
    : QLabel(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Credits_(context.ProgramResources, context.Tickers.WindowTimers(),
               MakeCreditLabel(*this, "Topic"), MakeCreditLabel(*this, "PeopleName")) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(kFrameWidth);
    setPixmap(platform::LoadBitmap(context.Style.MainLibrary(), "CreditsPicture"));
    setFixedSize(kSize);
    move(screen()->geometry().center() - rect().center());
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // The mask drops flags such as the keypad's, so a keypad digit counts as a plain key. Pressing
    // Ctrl, Shift or Alt sets its own flag, so building up the chord doesn't close the window.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kAllModifiers;
    if (modifiers == kAllModifiers && event->key() == Qt::Key_M) {
        Credits_.Start();
    } else if (modifiers == Qt::NoModifier) {
        close();
    }
}

void TAboutForm::mouseReleaseEvent(QMouseEvent*) {
    close();
}

void TAboutForm::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // ActivationChange also comes when the window gains activation, so the state has to be
    // checked.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        close();
    }
}

}  // namespace shell
