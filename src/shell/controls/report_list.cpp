#include "shell/controls/report_list.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace shell {
namespace {

constexpr auto kWidestNumber = "00000000000";

}  // namespace

void SetUpReport(QTreeWidget& list, const QStringList& columns) {
    list.setHeaderLabels(columns);
    list.setRootIsDecorated(false);
    list.setAllColumnsShowFocus(true);
    list.setLocale(QLocale::c());  // no separators between thousands

    QHeaderView& header = *list.header();
    header.setSectionsMovable(false);
    header.setStretchLastSection(false);
    header.setDefaultSectionSize(list.fontMetrics().horizontalAdvance(kWidestNumber) * 5 / 4);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
}

void SortOnColumnClick(QTreeWidget& list, std::span<Qt::SortOrder> nextOrders) {
    list.header()->setSectionsClickable(true);
    QObject::connect(
        list.header(), &QHeaderView::sectionClicked, &list, [&list, nextOrders](int column) {
            Qt::SortOrder& order = nextOrders[static_cast<size_t>(column)];
            list.sortItems(column, order);
            list.header()->setSortIndicatorShown(true);
            order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        });
}

}  // namespace shell
