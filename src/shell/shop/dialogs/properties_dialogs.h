#pragma once

#include "core/settings/general_config_info.h"
#include "core/weapons/weapon_dialogs.h"
#include "shell/dialogs/shell_dialog_context.h"

class QWidget;

namespace shell {

// Opens the weapons' and defenses' own dialogs over `parent`. `settings` has the game keys that
// an acid key must not be.
class TPropertiesDialogs final : public core::TWeaponDialogs {
public:
    TPropertiesDialogs(QWidget* parent, const TShellDialogContext& context,
                       const core::TGeneralConfigInfo& settings)
        : Parent_(parent), Context_(context), Settings_(settings) {}

    std::optional<int> ChooseLevel(const core::TLevelChoice& choice) override;
    std::optional<core::TAcidKeys> ChooseAcidKeys(const core::TAcidKeys& current) override;

private:
    QWidget* Parent_;
    const TShellDialogContext& Context_;
    const core::TGeneralConfigInfo& Settings_;
};

}  // namespace shell
