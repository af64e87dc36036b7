#pragma once

#include <memory>
#include <string>

#include <QDialog>

#include "core/scores/score_dialogs.h"
#include "platform/timers.h"
#include "shell/dialogs/dialog_context.h"

class QLineEdit;

namespace shell {

// Asks a winner for the name under which to enter his score.
class TWinnerCapturer final : public QDialog {
public:
    // `corner` is the request's, on the screen.
    TWinnerCapturer(QWidget* parent, const TDialogContext& context,
                    const core::TWinnerRequest& request, QPoint corner);

    std::string WinnerName() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(QPoint corner, bool alignRight);

    platform::TWindowTimers& Timers_;
    QLineEdit* WinnerName_;
    // Running while the dialog takes no keys yet.
    std::unique_ptr<platform::TTimerHandle> Settling_;
};

}  // namespace shell
