/*
 * Shows one item with its facts and a button for each action. IsOffered is the shared rule for
 * what may be done with an item, and here it enables the buttons. ShowItem keeps a copy of the
 * item, and a click hands that to OnAction, so this code makes no deals and shows a new state when
 * ShowItem is called again.
 */
#include "shell/shop/single_view_form.h"

#include <array>

#include <QToolButton>

namespace shell {
namespace {

struct TActionButton {
    TShopAction Action;
    const char* Caption;
    const char* Icon;
};

constexpr std::array kActionButtons{
    TActionButton{TShopAction::Properties, "Properties", "PropertiesIcon"},
    TActionButton{TShopAction::Bullets, "Bullets", "BulletsIcon"},
    TActionButton{TShopAction::Buy, "Buy", "BuyIcon"},
    TActionButton{TShopAction::Sell, "Sell", "SellIcon"},
};

constexpr int kFactSpacing = 20;

// A defense's price is split for display: 500 plus 50 for 10 bullets at 5 each. The deal itself
// uses the sum, 550.
QString PriceText(const TShopItem& item) {
    return item.IsWeapon()
               ? Dollars(item.Price)
               : Dollars(item.Price) + " plus " + Dollars(item.ChargesValue()) + " from bullets";
}

}  // namespace

// Decides from the item alone, so an item fetched before a deal still gives the answer for its old
// shelf.
bool IsOffered(TShopAction action, const TShopItem& item) {
    switch (action) {
        case TShopAction::Properties:
            return item.Owned() && item.HasProperties;
        case TShopAction::Bullets:
            return item.Owned() && !item.IsWeapon();
        case TShopAction::Buy:
            return !item.Owned();
        case TShopAction::Sell:
            return item.Owned();
    }
    return false;
}

// MakeDefenseFacts runs among the initializers and uses Context_ and two labels, so these have to
// be declared before DefenseFacts_ in the class.
TSingleViewForm::TSingleViewForm(const TShellDialogContext& context)
    : Context_(context), DefenseFacts_(MakeDefenseFacts()) {
    LinesNeededLabel_->setContentsMargins(0, 0, kFactSpacing, 0);
    Body().addWidget(Description_, 1);
    Body().addWidget(DefenseFacts_);
    Body().addLayout(
        MakeRow({LinesNeededHeader_, LinesNeededLabel_, new QLabel("Price:"), PriceLabel_}));
    Body().addLayout(MakeButtons());
}

QWidget* TSingleViewForm::MakeDefenseFacts() {
    AmmoLabel_->setContentsMargins(0, 0, kFactSpacing, 0);
    auto* facts = new QWidget;
    facts->setLayout(MakeRow({MakePicture(Context_.Icon("AmmoIcon")), new QLabel("Ammo"),
                              AmmoLabel_, MakePicture(Context_.Icon("MoneyIcon")),
                              new QLabel("Bullet Price"), BulletPriceLabel_}));
    return facts;
}

QLayout* TSingleViewForm::MakeButtons() {
    auto* row = new QHBoxLayout;
    for (const TActionButton& entry : kActionButtons) {
        auto* button = new QToolButton;
        button->setText(entry.Caption);
        button->setIcon(Context_.Icon(entry.Icon));
        button->setIconSize(kLargeIcon);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        OnClick(button, [this, action = entry.Action] {
            if (OnAction) {
                // A copy is passed because handling the action can lead back to ShowItem, which
                // overwrites Item_.
                OnAction(action, TShopItem(Item_));
            }
        });
        row->addWidget(button, 1);
        Buttons_[entry.Action] = button;
    }
    return row;
}

void TSingleViewForm::ShowItem(const TShopItem& item) {
    Item_ = item;
    SetTitle(Context_.Icon(item.Icon), ToQString(item.Name));
    Description_->setText(ToQString(item.Description));
    PriceLabel_->setText(PriceText(item));
    LinesNeededLabel_->setNum(item.LinesNeeded);
    AmmoLabel_->setNum(item.Charges);
    BulletPriceLabel_->setNum(item.ChargePrice);

    // Facts that belong to the other kind of item are left at zero by the shop, so they are
    // hidden.
    LinesNeededHeader_->setVisible(item.IsWeapon());
    LinesNeededLabel_->setVisible(item.IsWeapon());
    DefenseFacts_->setVisible(!item.IsWeapon());
    for (const auto& [action, button] : Buttons_) {
        button->setEnabled(IsOffered(action, item));
    }
}

}  // namespace shell
