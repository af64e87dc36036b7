#pragma once

#include "core/weapons/weapon_dialogs.h"
#include "shell/controls/parts.h"
#include "shell/dialogs/shell_dialog_context.h"

class QButtonGroup;

namespace shell {

// Chooses among a weapon's levels, however many it has. OK is enabled only for another level than
// the present one, and only when money would be left after paying for it.
class TfmWeaponConfigLevel final : public QDialog {
public:
    TfmWeaponConfigLevel(QWidget* parent, const TShellDialogContext& context,
                         const core::TLevelChoice& choice);

    // From 1.
    int GetLevel() const;

private:
    QWidget* MakeRadioGroup();
    QLayout* MakeBill(const TShellDialogContext& context);
    int Price(int level) const;
    void ShowCost();

    core::TLevelChoice Choice_;
    QButtonGroup* Levels_;
    QLabel* StatusImage_;
    QLabel* TheCost_ = Named("TheCost", MakeBoldLabel());
    TDialogButtons Buttons_{*this};
};

}  // namespace shell
