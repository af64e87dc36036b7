#pragma once

#include <QDialog>

#include "core/settings/general_config_info.h"
#include "core/weapons/weapon_dialogs.h"
#include "shell/dialogs/shell_dialog_context.h"

namespace shell {

class THotKeyEdit;

// Chooses the two keys that fire the Acid defense.
class TAcidDefenseForm final : public QDialog {
public:
    // OK stores the keys in `keys`. Without them it shows default keys and stores nothing.
    TAcidDefenseForm(QWidget* parent, const TShellDialogContext& context,
                     const core::TGeneralConfigInfo& settings, core::TAcidKeys* keys);

    void accept() override;

private:
    THotKeyEdit* MakeEditor(const char* name, const char* hint, platform::TVirtualKey key);

    // Empties an editor whose key will not do, and then answers false.
    bool CheckKey(THotKeyEdit& editor);
    bool IsGameKey(platform::TVirtualKey key) const;

    const TShellDialogContext& Context_;
    const core::TGeneralConfigInfo& Settings_;
    core::TAcidKeys* Keys_;
    THotKeyEdit* Primary_;
    THotKeyEdit* Secondary_;
};

}  // namespace shell
