#pragma once

#include <optional>

#include <QWidget>

#include "shell/dialogs/shell_dialog_context.h"
#include "shell/shop/shop.h"

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {

class TUtensilForm;

// The weapons and defenses that the player owns, and the way to their own dialogs.
class TInventoryPage final : public QWidget {
public:
    TInventoryPage(const TShellDialogContext& context, core::TConfig2& working);

    void FocusTree();

private:
    void AddShelf(QTreeWidgetItem& root, TShelf shelf);
    void DescribeNode(QTreeWidgetItem& node, const QIcon& icon, QWidget* panel);
    std::optional<TShopItem> SelectedItem() const;
    void ShowSelection();
    void Configure();

    const TShellDialogContext& Context_;
    core::TConfig2& Working_;
    TShop Shop_{Working_};
    QTreeWidget* Tree_;
    QStackedWidget* Panels_;
    TUtensilForm* Utensil_;
};

}  // namespace shell
