#include "shell/config/inventory_panels.h"

#include <utility>

#include "core/styles/current_style.h"
#include "media/controls/flic_player.h"

namespace shell {
namespace {

constexpr int kFrameDelay = 50;       // ms
constexpr int kBackgroundEntry = 22;  // of the animation's palette

constexpr auto kInventoryText =
    "The Inventory Status Report gives you information about the weapons and defenses you have. "
    "You can also customize the configurable weapons and defenses to suit your preferences.";
constexpr auto kWeaponsText =
    "At this level you will find the Weapons you have already installed. Some of them are "
    "configurable by pressing the Configure button. ";
constexpr auto kDefensesText =
    "Defenses help you counteract the effects of different kinds of weapons. Most of the defenses "
    "need recharging after their charge has been exhausted.\n\n"
    "Only the defenses you have installed are shown here. If you want to buy any available defense "
    "go to the Shop...";

QLayout* MakeCount(const TShellDialogContext& context, const TShop& shop, TShelf shelf) {
    return MakeRow({MakePicture(context.Icon(shelf.Icon())), new QLabel(ToQString(shelf.Caption())),
                    Named(shelf == kInstalledWeapons ? "InstWepCount" : "DefCount",
                          MakeBoldLabel(QString::number(shop.Items(shelf).size())))});
}

QWidget* MakeAnimation(const TShellDialogContext& context) {
    auto* player =
        new media::TFlicPlayer(media::TAnimContext(context.Tickers, context.Style.Display()));
    if (const auto animation =
            context.ProgramResources.Find(platform::TResourceKind::RcData, "WeaponMorph")) {
        player->LoadFromBytes(*animation);
    }
    if (!player->IsEmpty()) {
        player->SetFrameDelay(kFrameDelay);
        player->SetPaletteEntry(kBackgroundEntry, player->palette().button().color());
    }

    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setBackgroundRole(QPalette::Button);
    frame->setAutoFillBackground(true);
    (new QHBoxLayout(frame))->addWidget(player, 0, Qt::AlignCenter);
    return frame;
}

QString Amount(int money) {
    return "$ " + QString::number(money);
}

}  // namespace

TInventoryForm::TInventoryForm(const TShellDialogContext& context, const TShop& shop)
    : TVisualControl(context.Icon("KSIcon"), "Inventory Status Report") {
    auto* counts = new QVBoxLayout;
    counts->addStretch();
    counts->addLayout(MakeCount(context, shop, kInstalledWeapons));
    counts->addLayout(MakeCount(context, shop, kInstalledDefenses));
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(counts, 1);
    bottom->addWidget(MakeAnimation(context));

    Body().addWidget(MakeParagraph(kInventoryText), 1);
    Body().addLayout(bottom);
}

TInstalledForm::TInstalledForm(const TShellDialogContext& context, const TShop& shop, TShelf shelf)
    : TVisualControl(context.Icon(shelf.Icon()), ToQString(shelf.Caption()) + " ") {
    Body().addWidget(MakeParagraph(shelf == kInstalledWeapons ? kWeaponsText : kDefensesText), 1);
    Body().addLayout(MakeCount(context, shop, shelf));
}

TUtensilForm::TUtensilForm(const TShellDialogContext& context, std::function<void()> configure)
    : Context_(context), BulletsImage_(MakePicture(context.Icon("AmmoIcon"))) {
    BulletsImage_->setToolTip("Money from bullets");
    BulletsPriceLabel_->setToolTip(BulletsImage_->toolTip());
    ConfigureButton_->setAutoDefault(false);
    OnClick(ConfigureButton_, std::move(configure));

    QHBoxLayout* bottom = MakeRow(
        {MakePicture(context.Icon("MoneyIcon")), CashLabel_, BulletsImage_, BulletsPriceLabel_});
    bottom->addWidget(ConfigureButton_);
    Body().addWidget(UtensilDescription_, 1);
    Body().addLayout(bottom);
}

void TUtensilForm::ShowItem(const TShopItem& item) {
    SetTitle(Context_.Icon(item.Icon), ToQString(item.Name));
    UtensilDescription_->setText(ToQString(item.Description));
    CashLabel_->setText(Amount(item.Price));
    BulletsImage_->setVisible(!item.IsWeapon());
    BulletsPriceLabel_->setText(
        item.IsWeapon() ? "" : Amount(item.ChargesValue()) + QString(" (%1)").arg(item.Charges));
    ConfigureButton_->setEnabled(item.HasProperties);
}

}  // namespace shell
