#pragma once

#include <string>

#include <QDialog>

#include "netbattle/dialogs/dialog_context.h"

class QLineEdit;

namespace netbattle {

// Is accepted only with the expected password, in any letter case.
class TBattlePasswForm final : public QDialog {
public:
    TBattlePasswForm(const TDialogContext& context, std::string expected);

    void accept() override;

private:
    platform::TMessageBoxes& Boxes_;
    std::string Expected_;
    QLineEdit* Edit_;
};

}  // namespace netbattle
