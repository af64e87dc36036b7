#pragma once

#include <functional>

#include "shell/controls/visual_control.h"
#include "shell/dialogs/shell_dialog_context.h"
#include "shell/shop/shop.h"

// What the Inventory page shows beside its tree.
namespace shell {

// The overview, with the animation.
class TInventoryForm final : public TVisualControl {
public:
    TInventoryForm(const TShellDialogContext& context, const TShop& shop);
};

// About the installed weapons, or the installed defenses.
class TInstalledForm final : public TVisualControl {
public:
    TInstalledForm(const TShellDialogContext& context, const TShop& shop, TShelf shelf);
};

// One weapon or defense.
class TUtensilForm final : public TVisualControl {
public:
    TUtensilForm(const TShellDialogContext& context, std::function<void()> configure);

    void ShowItem(const TShopItem& item);

private:
    const TShellDialogContext& Context_;
    QLabel* UtensilDescription_ = MakeParagraph();
    QLabel* CashLabel_ = Named("CashLabel", MakeBoldLabel());
    QLabel* BulletsImage_;
    QLabel* BulletsPriceLabel_ = Named("BulletsPriceLabel", MakeBoldLabel());
    QPushButton* ConfigureButton_ = new QPushButton("Configure...");
};

}  // namespace shell
