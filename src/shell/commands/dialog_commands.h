#pragma once

#include "shell/commands/settings_commands.h"
#include "shell/config/status_page.h"
#include "shell/shop/list_view_form.h"

namespace shell {

struct TProgram;

// Opens the two dialogs that edit a copy of the player's settings, and on OK takes the copy over.
class TDialogCommands {
public:
    TDialogCommands(TProgram& program, TGameForm& form, TSettingsCommands& settings,
                    const TShellDialogContext& context)
        : Program_(program), Form_(form), Settings_(settings), Context_(context) {}

    void OpenShop(TShopPage page);

    // Raises EInitializationError when not one style can be loaded afterwards.
    void Configure();

private:
    TProgram& Program_;
    TGameForm& Form_;
    TSettingsCommands& Settings_;
    const TShellDialogContext& Context_;
    TShopSorting ShopSorting_;
    TStatusSorting StatusSorting_;
};

}  // namespace shell
