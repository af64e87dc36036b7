#include "shell/config/inventory_page.h"

#include <QStackedWidget>
#include <QTreeWidget>

#include "core/styles/current_style.h"
#include "platform/desktop/application.h"
#include "shell/config/inventory_panels.h"
#include "shell/shop/dialogs/properties_dialogs.h"
#include "shell/shop/item_view.h"

namespace shell {
namespace {

constexpr int kTreeWidth = 200;
constexpr int kIndent = 14;

// The index of the panel that goes with a node that is no item.
constexpr int kPanelRole = Qt::UserRole + 1;

}  // namespace

TInventoryPage::TInventoryPage(const TShellDialogContext& context, core::TConfig2& working)
    : Context_(context),
      Working_(working),
      Tree_(Named("WnDTreeView", new QTreeWidget)),
      Panels_(new QStackedWidget),
      Utensil_(new TUtensilForm(context, [this] { Configure(); })) {
    Tree_->setHeaderHidden(true);
    Tree_->setIndentation(kIndent);
    Tree_->setIconSize(kSmallIcon);
    Tree_->setFixedWidth(kTreeWidth);

    auto* root = new QTreeWidgetItem(Tree_, {"Inventory"});
    DescribeNode(*root, context.Icon("KSIcon"), new TInventoryForm(context, Shop_));
    AddShelf(*root, kInstalledWeapons);
    AddShelf(*root, kInstalledDefenses);
    Utensil_->layout()->setContentsMargins({});
    Panels_->addWidget(Utensil_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Tree_);
    layout->addWidget(Panels_, 1);

    Tree_->expandAll();
    Tree_->setCurrentItem(root);
    connect(Tree_, &QTreeWidget::currentItemChanged, this,
            platform::Guarded([this] { ShowSelection(); }));
}

void TInventoryPage::FocusTree() {
    Tree_->setFocus();
}

void TInventoryPage::AddShelf(QTreeWidgetItem& root, TShelf shelf) {
    auto* node = new QTreeWidgetItem(&root, {ToQString(shelf.Caption())});
    DescribeNode(*node, Context_.Icon(shelf.Icon()), new TInstalledForm(Context_, Shop_, shelf));
    for (const TShopItem& item : Shop_.Items(shelf)) {
        node->addChild(MakeItemNode(Context_, item));
    }
}

void TInventoryPage::DescribeNode(QTreeWidgetItem& node, const QIcon& icon, QWidget* panel) {
    panel->layout()->setContentsMargins({});
    node.setIcon(0, icon);
    node.setData(0, kPanelRole, Panels_->addWidget(panel));
}

// The node's own copy does not know of a level that was changed since.
std::optional<TShopItem> TInventoryPage::SelectedItem() const {
    const std::optional<TShopItem> item = ItemAt(Tree_->currentIndex());
    return item ? Shop_.Find(item->Shelf, item->Id) : std::nullopt;
}

void TInventoryPage::ShowSelection() {
    if (const std::optional<TShopItem> item = SelectedItem()) {
        Utensil_->ShowItem(*item);
        Panels_->setCurrentWidget(Utensil_);
    } else {
        Panels_->setCurrentIndex(Tree_->currentIndex().data(kPanelRole).toInt());
    }
}

void TInventoryPage::Configure() {
    TPropertiesDialogs dialogs(window(), Context_, Working_.General);
    Shop_.EditProperties(SelectedItem().value(), Context_.Style, dialogs);
    ShowSelection();
}

}  // namespace shell
