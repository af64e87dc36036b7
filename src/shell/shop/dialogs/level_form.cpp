/*
 * Offers a weapon's levels as radio buttons and shows what a change would cost or bring in. A
 * level's number is the id of its button, counted from 1, and links the button group, the price
 * list and the result. Each toggle leads to `ShowCost`, which works out the bill afresh and
 * decides whether OK can be pressed. No money moves here: the caller gets only the chosen level.
 */
#include "shell/shop/dialogs/level_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace shell {
namespace {

constexpr int kInfoWidth = 320;
constexpr int kBillWidth = 130;

}  // namespace

TfmWeaponConfigLevel::TfmWeaponConfigLevel(QWidget* parent, const TShellDialogContext& context,
                                           const core::TLevelChoice& choice)
    : QDialog(parent),
      Choice_(choice),
      Levels_(new QButtonGroup(this)),
      StatusImage_(MakePicture(context.Icon("WCCanBuy"))) {
    setWindowTitle("Weapon Config");
    Buttons_.AddHelp();

    QLabel* info = MakeParagraph(ToQString(choice.Info));
    info->setMinimumWidth(kInfoWidth);
    auto* middle = new QHBoxLayout;
    middle->addWidget(MakeRadioGroup(), 1);
    middle->addLayout(MakeBill(context));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(
        MakeRow({MakePicture(context.Icon(std::string(choice.Name) + "Icon"), kHeadingIcon),
                 MakeHeading(ToQString(choice.Name) + " Weapon")}));
    layout->addWidget(info);
    layout->addLayout(middle);
    layout->addWidget(Buttons_.Row);

    // Connected before the first button is checked, so that this first toggle also fills in the
    // cost and the state of OK. Moving to another level toggles two buttons and runs `ShowCost`
    // twice, which is harmless as it adds nothing up.
    connect(Levels_, &QButtonGroup::idToggled, this, [this] { ShowCost(); });
    // `CurrentLevel` must lie between 1 and the number of levels, since `button` gives null for an
    // unknown id.
    Levels_->button(choice.CurrentLevel)->setChecked(true);
    Levels_->checkedButton()->setFocus();
}

QWidget* TfmWeaponConfigLevel::MakeRadioGroup() {
    auto* group = new QGroupBox(ToQString(Choice_.GroupCaption));
    auto* layout = new QVBoxLayout(group);
    for (const core::TWeaponLevel& level : Choice_.Levels) {
        auto* button = new QRadioButton(ToQString(level.Caption));
        layout->addWidget(button);
        // The count already includes the button just added, so the ids run 1, 2, 3. This holds as
        // long as the group's layout has nothing but these buttons in it.
        Levels_->addButton(button, layout->count());
    }
    return group;
}

QLayout* TfmWeaponConfigLevel::MakeBill(const TShellDialogContext& context) {
    auto* bill = new QVBoxLayout;
    // In a vertical box a strut sets the least width.
    bill->addStrut(kBillWidth);
    bill->addStretch();
    bill->addLayout(MakeRow({MakePicture(context.Icon("WCTotalMoney")),
                             Named("MyMoney", MakeBoldLabel(QString::number(Choice_.Money)))}));
    bill->addLayout(MakeRow({StatusImage_, TheCost_}));
    return bill;
}

int TfmWeaponConfigLevel::GetLevel() const {
    return Levels_->checkedId();
}

// The third level has the id 3 and its price at index 2. The level must be a valid one: the index
// is not checked.
int TfmWeaponConfigLevel::Price(int level) const {
    return Choice_.Levels[static_cast<size_t>(level - 1)].Price;
}

void TfmWeaponConfigLevel::ShowCost() {
    const bool changed = GetLevel() != Choice_.CurrentLevel;
    // The present level is credited at its full price. From 500 to 800 gives -300, a cost; from
    // 500 to 200 gives +300, money back.
    const int delta = Price(Choice_.CurrentLevel) - Price(GetLevel());
    // Strictly less, so a cost of 300 needs at least 301. Money back is allowed whatever the
    // player has.
    const bool affordable = delta > 0 || -delta < Choice_.Money;
    TheCost_->setText(changed ? (delta > 0 ? "+" : "-") + QString::number(std::abs(delta)) : "0");
    // At the present level a player without money fails the test above, yet has nothing to pay, so
    // the picture stays enabled.
    StatusImage_->setEnabled(affordable || !changed);
    Buttons_.Ok->setEnabled(affordable && changed);
}

}  // namespace shell
