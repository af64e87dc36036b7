#pragma once

#include <functional>
#include <optional>

#include <QTreeWidget>

#include "shell/shop/item_view.h"
#include "shell/shop/shop.h"

namespace shell {

// One page's Installed and Available roots with their items. It takes an item that is dropped on
// the root opposite to its own.
class TShopTree final : public TItemView<QTreeWidget> {
public:
    TShopTree(const TShellDialogContext& context, TShopPage page, TItemHandlers handlers);

    std::function<void()> OnSelect;
    std::function<void(const TShopItem&)> OnDrop;

    // A selected item stays selected, on whichever shelf it now is. OnSelect is not called.
    void Fill(const TShop& shop);

    // The selected root, or that of the selected item.
    TShelf SelectedShelf() const;
    std::optional<TShopItem> SelectedItem() const { return ItemAt(currentIndex()); }
    void SelectItem(core::TWeaponId id);
    void Expand(TShelf shelf) { Root(shelf).setExpanded(true); }

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& node) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QTreeWidgetItem& Root(TShelf shelf) const;
    TShelf ShelfOf(const QTreeWidgetItem& node) const;

    // The item, when it may be dropped where it is.
    std::optional<TShopItem> Droppable(const QDropEvent& event) const;

    // Marks a node without selecting it. Null removes the mark.
    void Highlight(const QTreeWidgetItem* node);

    const TShellDialogContext& Context_;
    TShopPage Page_;
    QPersistentModelIndex Highlighted_;
};

}  // namespace shell
