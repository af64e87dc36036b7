#pragma once

#include <string>

#include <QDialog>

#include "core/scores/score_dialogs.h"
#include "shell/dialogs/shell_dialog_context.h"

class QLineEdit;

namespace shell {

// Asks a winner for the name under which to enter his score.
class TWinnerCapturer final : public QDialog {
public:
    // `corner` is the request's, on the screen.
    TWinnerCapturer(QWidget* parent, const TShellDialogContext& context,
                    const core::TWinnerRequest& request, QPoint corner);

    std::string WinnerName() const;

private:
    void Place(QPoint corner, bool alignRight);

    QLineEdit* WinnerName_;
};

}  // namespace shell
