#pragma once

#include <string>

#include <QDialog>

#include "netbattle/dialogs/battle_dialog_context.h"

class QLineEdit;

namespace netbattle {

// Is accepted only with the expected password, in any letter case.
class TBattlePasswForm final : public QDialog {
public:
    TBattlePasswForm(const TBattleDialogContext& context, std::string expected);

    void accept() override;

private:
    platform::TMessageBoxes& Boxes_;
    std::string Expected_;
    QLineEdit* Edit_;
};

}  // namespace netbattle
