#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QContextMenuEvent>
#include <QMimeData>
#include <QModelIndex>

#include "shell/dialogs/shell_dialog_context.h"
#include "shell/shop/shop_item.h"

class QTreeWidgetItem;

// What the trees and the lists of items have in common.
namespace shell {

// A node, for a tree to adopt, that shows the item and carries it.
QTreeWidgetItem* MakeItemNode(const TShellDialogContext& context, const TShopItem& item);

// Nothing for a root, or for no node.
std::optional<TShopItem> ItemAt(const QModelIndex& node);

std::unique_ptr<QMimeData> ToDragData(const TShopItem& item);

// Nothing for what is dragged in from elsewhere.
std::optional<TShopItem> DraggedItem(const QMimeData& data);

// Returns when the drag has ended.
void DragItem(QWidget& source, const QModelIndex& node);

struct TItemHandlers {
    std::function<void(const TShopItem&, QPoint onScreen)> ContextMenu;
    std::function<void(const TShopItem&)> Delete;
};

// An item view whose items can be dragged, and answer to the Delete key and the context menu.
template <typename TView>
class TItemView : public TView {
public:
    explicit TItemView(TItemHandlers handlers) : Handlers_(std::move(handlers)) {
        this->setDragEnabled(true);
    }

protected:
    void startDrag(Qt::DropActions) override { DragItem(*this, this->currentIndex()); }

    void keyPressEvent(QKeyEvent* event) override {
        const std::optional<TShopItem> item = ItemAt(SelectedNode());
        if (event->key() != Qt::Key_Delete || !item) {
            TView::keyPressEvent(event);
        } else if (!event->isAutoRepeat()) {
            Handlers_.Delete(*item);
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
        const QModelIndex node = byMouse ? this->indexAt(event->pos()) : this->currentIndex();
        if (const std::optional<TShopItem> item = ItemAt(node)) {
            const QPoint point = byMouse ? event->pos() : this->visualRect(node).center();
            Handlers_.ContextMenu(*item, this->viewport()->mapToGlobal(point));
        }
    }

private:
    // A view has a current node even when nothing in it looks selected.
    QModelIndex SelectedNode() const {
        const QModelIndex node = this->currentIndex();
        return this->selectionModel()->isSelected(node) ? node : QModelIndex();
    }

    TItemHandlers Handlers_;
};

}  // namespace shell
