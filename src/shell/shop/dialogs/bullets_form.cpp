/*
 * Trades money for charges on a private copy of the order, which the caller reads back through
 * `Order()` if the dialog was accepted. The arrows, their shortcuts and Buy All all end in
 * `SetCharges`, where `TBulletsOrder` limits the trade and the widgets are then brought up to
 * date. The billing box alone writes to the order directly, as it changes neither charges nor
 * money.
 */
#include "shell/shop/dialogs/bullets_form.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

namespace shell {
namespace {

constexpr int kCounterWidth = 240;

}  // namespace

TBulletsForm::TBulletsForm(QWidget* parent, const TShellDialogContext& context,
                           const TShopItem& defense, const TBulletsOrder& order)
    : QDialog(parent),
      Order_(order),
      MoneyImage_(MakePicture(context.Icon("MoneyIcon"))),
      BulletsCounter_(new QProgressBar) {
    setWindowTitle("Bullets for " + ToQString(defense.Name));

    QHBoxLayout* top = MakeRow({MakePicture(context.Icon(defense.Icon), kHeadingIcon),
                                MakeBoldLabel(Dollars(order.ChargePrice)), new QLabel("each")});
    top->addWidget(MoneyImage_);
    top->addWidget(MoneyLabel_);
    const TDialogButtons buttons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(MakeRow({new QLabel("Ammo:"), AmmoLabel_}));
    layout->addLayout(MakeCounter());
    layout->addLayout(MakeOptions());
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons.Row);
    SetTabOrder(*this);
    buttons.Ok->setFocus();
    // Asks for the number already held, so nothing is bought and the widgets get their first
    // values. It must follow `MakeCounter`: a progress bar ignores a value outside its range, and
    // 150 would be lost against the default maximum of 100.
    SetCharges(order.Charges);
}

QLayout* TBulletsForm::MakeCounter() {
    BulletsCounter_->setRange(0, Order_.MaxCharges);
    BulletsCounter_->setFormat("%v / %m");
    BulletsCounter_->setMinimumWidth(kCounterWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(MakeArrow("Fewer", Qt::LeftArrow, Qt::Key_Left, -1));
    row->addWidget(BulletsCounter_, 1);
    row->addWidget(MakeArrow("More", Qt::RightArrow, Qt::Key_Right, 1));
    return row;
}

QWidget* TBulletsForm::MakeArrow(const char* name, Qt::ArrowType arrow, Qt::Key key, int step) {
    auto* button = Named(name, new QToolButton);
    button->setAccessibleName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // A step past either end does no harm: with 0 charges, Fewer asks for -1 and the order clamps
    // it to 0.
    OnClick(button, [this, step] { SetCharges(Order_.Charges + step); });
    // The shortcut works wherever the focus is in the dialog, and clicks the button so that key
    // and mouse take the same path.
    connect(new QShortcut(key, this), &QShortcut::activated, button, &QToolButton::click);
    return button;
}

QLayout* TBulletsForm::MakeOptions() {
    auto* autoBilling = new QCheckBox("Automatic Billing");
    autoBilling->setChecked(Order_.AutoBilling);
    connect(autoBilling, &QCheckBox::toggled, this, [this](bool on) { Order_.AutoBilling = on; });

    auto* buyAll = new QPushButton("&Buy All");
    // A push button in a dialog otherwise takes Enter while it has the focus. This leaves Enter to
    // the dialog's default button.
    buyAll->setAutoDefault(false);
    // With 5 charges of at most 20, 100 in money and a price of 30, the limit is 5 + min(3, 15) =
    // 8, which leaves 10.
    OnClick(buyAll, [this] { SetCharges(Order_.ChargeLimit()); });

    QHBoxLayout* row = MakeRow({autoBilling});
    row->addWidget(buyAll);
    return row;
}

void TBulletsForm::SetCharges(int charges) {
    // The order may grant less than was asked for, so the widgets show its numbers and not
    // `charges`.
    Order_.SetCharges(charges);
    AmmoLabel_->setNum(Order_.Charges);
    BulletsCounter_->setValue(Order_.Charges);
    MoneyLabel_->setText(Dollars(Order_.Money));
    // Copies the label's text, so the label must be set first.
    MoneyImage_->setToolTip(MoneyLabel_->text());
}

}  // namespace shell
