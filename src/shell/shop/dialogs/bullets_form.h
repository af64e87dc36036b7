/*
 * Declares the dialog that trades charges on its own copy of a `TBulletsOrder`; the caller's order
 * stays as it was.
 */
#pragma once

#include "shell/controls/parts.h"
#include "shell/dialogs/shell_dialog_context.h"
#include "shell/shop/bullets_order.h"
#include "shell/shop/shop_item.h"

class QProgressBar;

namespace shell {

// Buys and sells a defense's charges, with two arrows or the Left and Right keys.
class TBulletsForm final : public QDialog {
public:
    TBulletsForm(QWidget* parent, const TShellDialogContext& context, const TShopItem& defense,
                 const TBulletsOrder& order);

    // Changes with every click, whether or not OK follows, so use it only after the dialog was
    // accepted.
    const TBulletsOrder& Order() const { return Order_; }

private:
    QLayout* MakeCounter();
    QWidget* MakeArrow(const char* name, Qt::ArrowType arrow, Qt::Key key, int step);
    QLayout* MakeOptions();
    // Every change of charges must come through here to keep the labels, the bar and the order in
    // step.
    void SetCharges(int charges);

    TBulletsOrder Order_;
    QLabel* MoneyImage_;
    QLabel* MoneyLabel_ = Named("MoneyLabel", MakeBoldLabel());
    QLabel* AmmoLabel_ = Named("AmmoLabel", MakeBoldLabel());
    QProgressBar* BulletsCounter_;
};

}  // namespace shell
