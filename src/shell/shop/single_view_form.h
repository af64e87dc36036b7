/*
 * Declares a control for one shop item, which a caller fills through ShowItem and listens to
 * through OnAction, a callback that carries the chosen TShopAction together with the item it is
 * meant for.
 */
#pragma once

#include <functional>
#include <map>

#include "shell/controls/visual_control.h"
#include "shell/dialogs/shell_dialog_context.h"
#include "shell/shop/shop_item.h"

namespace shell {

enum class TShopAction { Properties, Bullets, Buy, Sell };

bool IsOffered(TShopAction action, const TShopItem& item);

// One item, with a button for each thing that can be done with it.
class TSingleViewForm final : public TVisualControl {
public:
    explicit TSingleViewForm(const TShellDialogContext& context);

    std::function<void(TShopAction, const TShopItem&)> OnAction;

    void ShowItem(const TShopItem& item);

private:
    QWidget* MakeDefenseFacts();
    QLayout* MakeButtons();

    // A reference, so the context has to outlive the form. Item_ is an object of the form's own,
    // which stays valid when the shop's list changes.
    const TShellDialogContext& Context_;
    TShopItem Item_;
    QLabel* Description_ = MakeParagraph();
    QLabel* PriceLabel_ = Named("PriceLabel", MakeBoldLabel());
    QLabel* LinesNeededHeader_ = new QLabel("Lines Needed:");
    QLabel* LinesNeededLabel_ = Named("LinesNeededLabel", MakeBoldLabel());
    QLabel* AmmoLabel_ = Named("AmmoLabel", MakeBoldLabel());
    QLabel* BulletPriceLabel_ = Named("BulletPriceLabel", MakeBoldLabel());
    QWidget* DefenseFacts_;
    std::map<TShopAction, QAbstractButton*> Buttons_;
};

}  // namespace shell
