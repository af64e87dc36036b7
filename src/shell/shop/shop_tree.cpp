/*
 * Keeps two fixed roots, Installed above Available, and rebuilds the item nodes under them
 * whenever it is filled. Selection is reported through OnSelect and a finished drop through
 * OnDrop; the tree makes no deals itself and shows their outcome at the next Fill. Item nodes do
 * not survive a Fill, so code that spans one keeps a copy of the item and finds the node again by
 * its id.
 */
#include "shell/shop/shop_tree.h"

#include <array>
#include <utility>

#include <QPainter>
#include <QTreeWidgetItemIterator>

#include "platform/desktop/application.h"
#include "shell/controls/parts.h"

namespace shell {
namespace {

constexpr int kIndent = 19;
constexpr int kHighlightOpacity = 90;

constexpr std::array<TShelf, 2> Shelves(TShopPage page) {
    return {{{.Page = page, .Installed = true}, {.Page = page, .Installed = false}}};
}

}  // namespace

TShopTree::TShopTree(const TShellDialogContext& context, TShopPage page, TItemHandlers handlers)
    : TItemView(std::move(handlers)), Context_(context), Page_(page) {
    setHeaderHidden(true);
    setIndentation(kIndent);
    setIconSize(kSmallIcon);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    for (const TShelf shelf : Shelves(page)) {
        auto* root = new QTreeWidgetItem(this, {ToQString(shelf.Caption())});
        root->setIcon(0, context.Icon(shelf.Icon()));
        root->setFlags(root->flags() & ~Qt::ItemIsDragEnabled);
        root->setExpanded(true);
    }
    // Done before the signal is connected, so OnSelect is not called for it. SelectedShelf relies
    // on there being a current item.
    setCurrentItem(&Root({.Page = page, .Installed = false}));
    connect(this, &QTreeWidget::currentItemChanged, this, platform::Guarded([this] {
                if (OnSelect) {
                    OnSelect();
                }
            }));
}

QTreeWidgetItem& TShopTree::Root(TShelf shelf) const {
    // These positions follow the order of Shelves, in which the constructor adds the roots.
    return *topLevelItem(shelf.Installed ? 0 : 1);
}

TShelf TShopTree::ShelfOf(const QTreeWidgetItem& node) const {
    const QTreeWidgetItem* root = node.parent() != nullptr ? node.parent() : &node;
    return {.Page = Page_, .Installed = root == topLevelItem(0)};
}

TShelf TShopTree::SelectedShelf() const {
    return ShelfOf(*currentItem());
}

void TShopTree::Fill(const TShop& shop) {
    // Silences the tree's own signals but not those of its model, so the view still follows the
    // changes.
    const QSignalBlocker quiet(this);
    // Copied before the nodes are deleted. After a purchase the same id is found under the other
    // root. A selected root needs no such care, as the roots stay.
    const std::optional<TShopItem> selected = SelectedItem();
    for (const TShelf shelf : Shelves(Page_)) {
        qDeleteAll(Root(shelf).takeChildren());
        for (const TShopItem& item : shop.Items(shelf)) {
            Root(shelf).addChild(MakeItemNode(Context_, item));
        }
    }
    if (selected) {
        SelectItem(selected->Id);
    }
}

void TShopTree::SelectItem(core::TWeaponId id) {
    for (QTreeWidgetItemIterator node(this); *node != nullptr; ++node) {
        // Roots yield no item, so a node found here has a parent to expand. An unknown id changes
        // nothing.
        if (const std::optional<TShopItem> item = ItemAt(indexFromItem(*node));
            item && item->Id == id) {
            (*node)->parent()->setExpanded(true);
            setCurrentItem(*node);
        }
    }
}

// The right button opens an item's menu and leaves the selection, and so the panels, alone.
void TShopTree::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        TItemView::mousePressEvent(event);
    }
}

void TShopTree::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard belongs to the current node, wherever the pointer is.
    const QModelIndex node =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    const std::optional<TShopItem> item = ItemAt(node);
    if (!item) {
        return;
    }
    Highlight(itemFromIndex(node));
    TItemView::contextMenuEvent(event);
    Highlight(nullptr);
    // With an item selected, the selection moves to the one whose menu was open; a selected root
    // stays. The id is used because a deal made from the menu has replaced the nodes.
    if (SelectedItem()) {
        SelectItem(item->Id);
    }
}

void TShopTree::Highlight(const QTreeWidgetItem* node) {
    // Null gives an invalid index, which no drawn row equals.
    Highlighted_ = indexFromItem(node);
    viewport()->update();
}

void TShopTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& node) const {
    TItemView::drawRow(painter, option, node);
    if (node == Highlighted_) {
        QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
        tint.setAlpha(kHighlightOpacity);
        painter->fillRect(option.rect, tint);
    }
}

// Any row under the opposite root will do, not just the root. A weapon on sale may go to Installed
// Weapons, but not to its own shelf or to one of defenses, as the comparison includes the page.
std::optional<TShopItem> TShopTree::Droppable(const QDropEvent& event) const {
    const std::optional<TShopItem> item = DraggedItem(*event.mimeData());
    const QTreeWidgetItem* node = itemAt(event.position().toPoint());
    return item && node != nullptr && ShelfOf(*node) == item->Shelf.Opposite() ? item
                                                                               : std::nullopt;
}

void TShopTree::dragEnterEvent(QDragEnterEvent* event) {
    // Accepts any shop item wherever it enters, since a refusal here would keep the move events
    // away; dragMoveEvent decides about each place.
    event->setAccepted(DraggedItem(*event->mimeData()).has_value());
}

void TShopTree::dragMoveEvent(QDragMoveEvent* event) {
    const std::optional<TShopItem> item = Droppable(*event);
    QTreeWidgetItem* target = item ? &Root(item->Shelf.Opposite()) : nullptr;
    if (target != nullptr) {
        target->setExpanded(true);
    }
    Highlight(target);
    event->setAccepted(target != nullptr);
}

void TShopTree::dragLeaveEvent(QDragLeaveEvent*) {
    Highlight(nullptr);
}

// The deal waits for the drag to end, as it may show a message and takes the dragged node away.
void TShopTree::dropEvent(QDropEvent* event) {
    // A drop sends no dragLeaveEvent, so the mark has to go here.
    Highlight(nullptr);
    const std::optional<TShopItem> item = Droppable(*event);
    event->setAccepted(item.has_value());
    if (item && OnDrop) {
        Defer(this, [this, dropped = *item] { OnDrop(dropped); });
    }
}

}  // namespace shell
