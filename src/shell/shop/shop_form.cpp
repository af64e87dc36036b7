/*
 * Runs the shop dialog on a private copy of the settings, whose state the caller gets through
 * Commit. Each page has its own tree, while one stack of two panels is shared and moved to the
 * page in view. Buttons, menu, drops and the delete handler all end in Act, which checks the
 * action, performs it and calls Refresh. Refresh fills the tree without signals and then updates
 * the panel itself; a selection made by the user gets there through OnSelect.
 */
#include "shell/shop/shop_form.h"

#include <array>

#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>

#include "core/styles/current_style.h"
#include "platform/desktop/application.h"
#include "shell/help/help_contexts.h"
#include "shell/shop/dialogs/bullets_form.h"
#include "shell/shop/dialogs/properties_dialogs.h"
#include "shell/shop/shop_tree.h"

namespace shell {
namespace {

constexpr QSize kSize(620, 430);
constexpr int kTreeWidth = 190;

struct TMenuEntry {
    TShopAction Action;
    const char* Caption;
};

constexpr std::array kMenuEntries{
    TMenuEntry{TShopAction::Buy, "&Buy"},
    TMenuEntry{TShopAction::Sell, "&Sell"},
    TMenuEntry{TShopAction::Bullets, "&Bullets"},
    TMenuEntry{TShopAction::Properties, "&Properties"},
};

}  // namespace

TShopForm::TShopForm(QWidget* parent, const TShellDialogContext& context, TShopSorting& sorting,
                     const core::TConfig2& config, TShopPage initialPage)
    : QDialog(parent),
      Context_(context),
      WorkingConfig_(core::CloneConfig(config)),
      CashInHandLabel_(Named("CashInHandLabel", MakeHeading())),
      Pages_(new QTabWidget(this)),
      Panels_(new QStackedWidget(this)),
      ListPanel_(new TLViewForm(context, sorting, ItemHandlers())),
      ItemPanel_(new TSingleViewForm(context)) {
    setWindowTitle("Shop");
    // Selecting the item in the tree fires OnSelect, which replaces the list with the item's
    // panel.
    ListPanel_->OnDoubleClick = [this](const TShopItem& item) {
        ActiveTree().setFocus();
        ActiveTree().SelectItem(item.Id);
    };
    ItemPanel_->OnAction = [this](TShopAction action, const TShopItem& item) {
        ActiveTree().setFocus();  // the button may be about to be disabled
        Act(action, item);
    };
    for (QWidget* panel : std::array<QWidget*, 2>{ListPanel_, ItemPanel_}) {
        panel->layout()->setContentsMargins({});
        Panels_->addWidget(panel);
    }
    // Pages are added in the order of TShopPage, as its values serve as indexes of both the tabs
    // and Trees_.
    AddPage(TShopPage::Weapons, "Weapons", "WI");
    AddPage(TShopPage::Defenses, "Defenses", "DI");

    const TDialogButtons buttons(*this);
    OnClick(buttons.AddHelp(), [this] { Context_.ShowHelp(kHelpShop); });
    QHBoxLayout* bottom = MakeRow({MakePicture(context.Icon("MoneyIcon")),
                                   new QLabel("The Money You Have:"), CashInHandLabel_});
    bottom->addWidget(buttons.Row);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages_);
    layout->addLayout(bottom);

    // Set before the signal is connected and followed by a call of PageChanged, because the first
    // page is already current and choosing it sends no signal.
    Pages_->setCurrentIndex(static_cast<int>(initialPage));
    connect(Pages_, &QTabWidget::currentChanged, this,
            platform::Guarded([this] { PageChanged(); }));
    PageChanged();
    ActiveTree().setFocus();
    // The larger of each dimension wins: a hint of 700 by 400 gives 700 by 430.
    resize(kSize.expandedTo(minimumSizeHint()));
}

TItemHandlers TShopForm::ItemHandlers() {
    return {.ContextMenu = [this](const TShopItem& item, QPoint at) { ShowContextMenu(item, at); },
            .Delete = [this](const TShopItem& item) { Act(TShopAction::Sell, item); }};
}

void TShopForm::AddPage(TShopPage page, const char* caption, const char* icon) {
    auto* tree =
        Named(QString(caption) + "TreeView", new TShopTree(Context_, page, ItemHandlers()));
    tree->setFixedWidth(kTreeWidth);
    tree->OnSelect = [this] { ShowSelection(); };
    tree->OnDrop = [this](const TShopItem& item) {
        // The item's own shelf tells the direction: an owned one can only have been dropped on
        // Available.
        Act(item.Owned() ? TShopAction::Sell : TShopAction::Buy, item);
    };
    Trees_.push_back(tree);

    auto* sheet = new QWidget;
    (new QHBoxLayout(sheet))->addWidget(tree);
    Pages_->addTab(sheet, Context_.Icon(icon), caption);
}

TShopTree& TShopForm::ActiveTree() const {
    return *Trees_.at(static_cast<size_t>(Pages_->currentIndex()));
}

void TShopForm::PageChanged() {
    // Adding the panels to this page's layout takes them out of the other page's.
    Pages_->currentWidget()->layout()->addWidget(Panels_);
    SetTabOrder(*this);
    Refresh();
    ActiveTree().currentItem()->setExpanded(true);
}

void TShopForm::Refresh() {
    CashInHandLabel_->setText(Dollars(Shop_.Money()));
    // Only the tree in view is filled. The other one catches up in PageChanged when its tab is
    // opened.
    ActiveTree().Fill(Shop_);
    ShowSelection();
}

void TShopForm::ShowSelection() {
    if (const std::optional<TShopItem> item = ActiveTree().SelectedItem()) {
        ItemPanel_->ShowItem(*item);
        Panels_->setCurrentWidget(ItemPanel_);
    } else {
        const TShelf shelf = ActiveTree().SelectedShelf();
        ListPanel_->ShowShelf(shelf, Shop_.Items(shelf));
        Panels_->setCurrentWidget(ListPanel_);
    }
}

// An owned defense with properties gets Sell, Bullets, a separator and Properties; an item on sale
// gets Buy alone.
void TShopForm::ShowContextMenu(const TShopItem& item, QPoint onScreen) {
    QMenu menu(this);
    for (const TMenuEntry& entry : kMenuEntries) {
        if (!IsOffered(entry.Action, item)) {
            continue;
        }
        if (entry.Action == TShopAction::Properties) {
            menu.addSeparator();
        }
        menu.addAction(entry.Caption)->setData(static_cast<int>(entry.Action));
    }
    if (const QAction* chosen = menu.exec(onScreen)) {
        Act(static_cast<TShopAction>(chosen->data().toInt()), item);
    }
}

// The check is needed here because not every caller makes it: the delete handler asks for a sale
// whatever shelf the item is on. The refresh follows a cancelled dialog too.
void TShopForm::Act(TShopAction action, const TShopItem& item) {
    if (!IsOffered(action, item)) {
        return;
    }
    switch (action) {
        case TShopAction::Properties:
            EditProperties(item);
            break;
        case TShopAction::Bullets:
            EditCharges(item);
            break;
        case TShopAction::Buy:
            Buy(item);
            break;
        case TShopAction::Sell:
            Shop_.Sell(item);
            break;
    }
    Refresh();
}

void TShopForm::Buy(const TShopItem& item) {
    switch (Shop_.Buy(item)) {
        case TPurchase::NotEnoughMoney:
            Context_.Inform("You do not have enough money to buy this item!");
            break;
        case TPurchase::AlreadyOwned:
            Context_.Inform("You already have this item!");
            break;
        case TPurchase::Bought:
            // Opens the Installed root, so that the purchase is visible even if it was not
            // selected.
            ActiveTree().Expand(item.Shelf.Opposite());
            break;
    }
}

void TShopForm::EditProperties(const TShopItem& item) {
    TPropertiesDialogs dialogs(this, Context_, WorkingConfig_->General);
    Shop_.EditProperties(item, Context_.Style, dialogs);
}

void TShopForm::EditCharges(const TShopItem& item) {
    // Act has let in only an item from the Installed shelf of defenses, the kind for which
    // StartOrder gives an order.
    TBulletsForm form(this, Context_, item, Shop_.StartOrder(item).value());
    if (form.exec() == Accepted) {
        Shop_.PlaceOrder(item, form.Order());
    }
}

}  // namespace shell
