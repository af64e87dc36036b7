#include "shell/commands/dialog_commands.h"

#include "shell/config/cfg_form.h"
#include "shell/shop/shop_form.h"
#include "shell/startup/program.h"
#include "shell/window/game_form.h"

namespace shell {

void TDialogCommands::OpenShop(TShopPage page) {
    Form_.RunColourfulDialog([&] {
        core::TCurrentConfig& config = Program_.Core.CurrentConfig();
        try {
            TShopForm shop(&Form_, Context_, ShopSorting_, *config, page);
            if (shop.exec() == QDialog::Accepted) {
                config.Replace(shop.Commit());
                Program_.Profiles.SaveCurrentConfig();
            }
        } catch (const std::exception&) {
            Context_.Inform("Error trying to launch Shop");
        }
    });
}

void TDialogCommands::Configure() {
    TCfgForm dialog(&Form_, Context_, StatusSorting_, *Program_.Core.CurrentConfig(),
                    Program_.ConfigFolder, Settings_.SoundAvailable());
    Form_.RunColourfulDialog([&] {
        if (dialog.exec() == QDialog::Accepted) {
            Settings_.ApplyConfiguration(dialog.Commit(), dialog.FolderText());
        }
    });
}

}  // namespace shell
