/*
 * Ties a `TShopItem` to whatever shows or moves it. A node keeps a copy of its item under
 * `kItemRole` in column 0, `ItemAt` gets it back, and a drag carries another copy that
 * `DraggedItem` recognises by its C++ type.
 */
#include "shell/shop/item_view.h"

#include <QDrag>
#include <QTreeWidgetItem>

#include "shell/controls/parts.h"
#include "shell/controls/report_list.h"

namespace shell {
namespace {

constexpr int kItemRole = Qt::UserRole;

// The item never leaves the process: other programs see an empty format.
struct TItemData final : QMimeData {
    explicit TItemData(const TShopItem& item) : Item(item) {
        setData("application/x-gravok-shop-item", {});
    }

    TShopItem Item;
};

}  // namespace

QTreeWidgetItem* MakeItemNode(const TShellDialogContext& context, const TShopItem& item) {
    const QIcon icon = context.Icon(item.Icon);
    auto* node = new TReportRow({ToQString(item.Name)});
    node->setIcon(0, icon);
    node->setData(0, kItemRole, QVariant::fromValue(item));
    return node;
}

std::optional<TShopItem> ItemAt(const QModelIndex& node) {
    // Any cell of a row will do, as the lookup goes to column 0. An invalid index yields an
    // invalid value, and so nothing.
    const QVariant item = node.siblingAtColumn(0).data(kItemRole);
    return item.isValid() ? std::optional(item.value<TShopItem>()) : std::nullopt;
}

std::unique_ptr<QMimeData> ToDragData(const TShopItem& item) {
    return std::make_unique<TItemData>(item);
}

std::optional<TShopItem> DraggedItem(const QMimeData& data) {
    // The format's name is not looked at: data of another class fails the cast, whatever it claims
    // to hold.
    const auto* own = dynamic_cast<const TItemData*>(&data);
    return own != nullptr ? std::optional(own->Item) : std::nullopt;
}

void DragItem(QWidget& source, const QModelIndex& node) {
    const std::optional<TShopItem> item = ItemAt(node);
    if (!item) {
        return;
    }
    // Qt disposes of the drag object after `exec`, and the drag owns its data, hence the
    // `release`.
    auto* drag = new QDrag(&source);
    drag->setMimeData(ToDragData(*item).release());
    drag->setPixmap(
        node.siblingAtColumn(0).data(Qt::DecorationRole).value<QIcon>().pixmap(kLargeIcon));
    drag->exec(Qt::MoveAction);
}

}  // namespace shell
