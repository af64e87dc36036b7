#pragma once

#include <span>

#include <QStringList>
#include <QTreeWidgetItem>

namespace shell {

// Makes the tree a flat table whose first column takes the room that the others leave. Numbers that
// are stored as numbers sort as numbers.
void SetUpReport(QTreeWidget& list, const QStringList& columns);

// A row whose texts sort from A to Z whatever their letter case, as a player reads a list of names.
class TReportRow final : public QTreeWidgetItem {
public:
    explicit TReportRow(const QStringList& texts) : QTreeWidgetItem(texts) {}
    TReportRow(QTreeWidget* list, const QStringList& texts) : QTreeWidgetItem(list, texts) {}

    bool operator<(const QTreeWidgetItem& other) const override;
};

// A click on a column's header sorts in that column's next order, which then flips. The orders
// outlive the list.
void SortOnColumnClick(QTreeWidget& list, std::span<Qt::SortOrder> nextOrders);

}  // namespace shell
