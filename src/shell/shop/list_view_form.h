#pragma once

#include <array>
#include <functional>
#include <vector>

#include "shell/controls/visual_control.h"
#include "shell/shop/item_view.h"

class QListView;
class QStackedWidget;
class QTreeWidget;

namespace shell {

// How the next click on "Name" and on "Price" sorts. It lasts for the program's run.
struct TShopSorting {
    std::array<Qt::SortOrder, 2> NextOrders{Qt::AscendingOrder, Qt::DescendingOrder};
};

// The items of one shelf, as large icons, small icons, a list or a table.
class TLViewForm final : public TVisualControl {
public:
    TLViewForm(const TShellDialogContext& context, TShopSorting& sorting,
               const TItemHandlers& handlers);

    std::function<void(const TShopItem&)> OnDoubleClick;

    void ShowShelf(TShelf shelf, const std::vector<TShopItem>& items);

private:
    enum class TViewStyle { LargeIcons, SmallIcons, List, Details };

    void AddViewButton(TViewStyle style, const char* hint, const char* icon);
    void SetViewStyle(TViewStyle style);

    const TShellDialogContext& Context_;
    QTreeWidget* Details_;  // holds the entries for both views
    QListView* Icons_;
    QStackedWidget* Views_;
};

}  // namespace shell
