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

bool TReportRow::operator<(const QTreeWidgetItem& other) const {
    const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    const QVariant mine = data(column, Qt::DisplayRole);
    const QVariant theirs = other.data(column, Qt::DisplayRole);
    if (mine.typeId() != QMetaType::QString || theirs.typeId() != QMetaType::QString) {
        return QTreeWidgetItem::operator<(other);
    }
    const int order = mine.toString().compare(theirs.toString(), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : mine.toString() < theirs.toString();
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
