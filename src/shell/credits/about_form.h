#pragma once

#include <QLabel>

#include "shell/credits/credits_roll.h"
#include "shell/dialogs/shell_dialog_context.h"

namespace shell {

// The credits window. Ctrl+Shift+Alt+M rolls the credits; a click, a plain key or another window's
// activation closes it.
class TAboutForm final : public QLabel {
public:
    TAboutForm(QWidget* parent, const TShellDialogContext& context);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TCreditsRoll Credits_;
};

}  // namespace shell
