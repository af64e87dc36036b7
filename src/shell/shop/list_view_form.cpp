/*
 * Shows the items of a shelf in two widgets over one model: the table owns the entries, and the
 * icon view borrows its model and selection. Toggling a title button leads to SetViewStyle, which
 * either brings up the table or sets up the icon view for one of its three looks. ShowShelf
 * replaces the entries and leaves the chosen style as it is. A double click in either widget is
 * turned back into an item and passed to OnDoubleClick.
 */
#include "shell/shop/list_view_form.h"

#include <QHeaderView>
#include <QListView>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/desktop/application.h"
#include "shell/controls/report_list.h"

namespace shell {
namespace {

constexpr int kPriceColumn = 1;
constexpr auto kWidestName = "Wind Shelter";
constexpr int kCellPadding = 10;
constexpr QSize kButtonIcon(20, 20);

}  // namespace

TLViewForm::TLViewForm(const TShellDialogContext& context, TShopSorting& sorting,
                       const TItemHandlers& handlers)
    : TVisualControl({}, {}, kLargeIcon),
      Context_(context),
      Details_(Named("DetailsView", new TItemView<QTreeWidget>(handlers))),
      Icons_(Named("IconView", new TItemView<QListView>(handlers))),
      Views_(new QStackedWidget) {
    SetUpReport(*Details_, {"Name", "Price"});
    SortOnColumnClick(*Details_, sorting.NextOrders);
    Details_->setIconSize(kSmallIcon);
    Icons_->setModel(Details_->model());
    // This has to follow setModel, which gives the view a new selection model of its own.
    Icons_->setSelectionModel(Details_->selectionModel());
    for (QAbstractItemView* view : std::array<QAbstractItemView*, 2>{Icons_, Details_}) {
        Views_->addWidget(view);
        connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& entry) {
            platform::TApplication::Guard([&] {
                if (OnDoubleClick) {
                    OnDoubleClick(ItemAt(entry).value());
                }
            });
        });
    }
    Body().addWidget(Views_, 1);

    AddViewButton(TViewStyle::LargeIcons, "Large Icons", "LargeIconsIcon");
    AddViewButton(TViewStyle::SmallIcons, "Small Icons", "SmallIconsIcon");
    AddViewButton(TViewStyle::List, "List", "ListIcon");
    AddViewButton(TViewStyle::Details, "Details", "DetailsIcon");
    // The first button was checked before its signal was connected, so the initial style has to be
    // set here.
    SetViewStyle(TViewStyle::LargeIcons);
}

void TLViewForm::AddViewButton(TViewStyle style, const char* hint, const char* icon) {
    auto* button = new QToolButton;
    button->setText(hint);
    button->setToolTip(hint);
    button->setIcon(Context_.Icon(icon));
    button->setIconSize(kButtonIcon);
    button->setAutoRaise(true);
    button->setAutoExclusive(true);
    button->setCheckable(true);
    button->setChecked(style == TViewStyle::LargeIcons);
    connect(button, &QToolButton::toggled, this, [this, style](bool checked) {
        if (checked) {
            SetViewStyle(style);
        }
    });
    TitleRow().addWidget(button);
}

void TLViewForm::SetViewStyle(TViewStyle style) {
    if (style == TViewStyle::Details) {
        Views_->setCurrentWidget(Details_);
        return;
    }
    const bool large = style == TViewStyle::LargeIcons;
    // A name that measures 80 by 16 makes this 90 by 26. Large icons add the icon's height to it,
    // and the other styles add the icon's width and 10 more.
    const QSize name = fontMetrics().size(0, kWidestName) + QSize(kCellPadding, kCellPadding);
    Icons_->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    Icons_->setMovement(QListView::Static);
    Icons_->setDragEnabled(true);  // the movement has switched it off
    // Small icons and the list differ only here: the first fill rows, the second fills columns.
    Icons_->setFlow(style == TViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
    Icons_->setWrapping(true);
    Icons_->setResizeMode(QListView::Adjust);
    Icons_->setIconSize(large ? kHeadingIcon : kSmallIcon);
    Icons_->setGridSize(large ? name + QSize(0, kHeadingIcon.height())
                              : name + QSize(kSmallIcon.width() + kCellPadding, 0));
    Views_->setCurrentWidget(Icons_);
}

void TLViewForm::ShowShelf(TShelf shelf, const std::vector<TShopItem>& items) {
    SetTitle(Context_.Icon(shelf.Icon()), ToQString(shelf.Caption()));
    Details_->clear();
    // Hides the arrow of an earlier sort, which belonged to the entries just cleared.
    Details_->header()->setSortIndicatorShown(false);
    for (const TShopItem& item : items) {
        QTreeWidgetItem* entry = MakeItemNode(Context_, item);
        // Stored as a number, so that 900 sorts below 1000; as text it would come after.
        entry->setData(kPriceColumn, Qt::DisplayRole, item.Value());
        Details_->addTopLevelItem(entry);
    }
}

}  // namespace shell
