#include "shell/config/status_page.h"

#include <algorithm>

#include <QTreeWidget>

#include "shell/controls/report_list.h"

namespace shell {
namespace {

void SetNumber(QTreeWidgetItem& row, int column, int number) {
    row.setData(column, Qt::DisplayRole, number);
    row.setTextAlignment(column, Qt::AlignCenter);
}

// Keeps the unmarked names in line with the marked one.
QIcon BlankIcon() {
    QPixmap blank(kSmallIcon);
    blank.fill(Qt::transparent);
    return blank;
}

}  // namespace

TStatusPage::TStatusPage(const TShellDialogContext& context, TStatusSorting& sorting,
                         TUsersList users, const core::TPlayerConfigInfo& player)
    : TVisualControl(context.Icon("StatusIcon"), "Players Status Report") {
    auto* list = Named("StatusListView", new QTreeWidget);
    SetUpReport(*list, {"Name", "Score", "Money"});
    SortOnColumnClick(*list, sorting.NextOrders);
    list->setIconSize(kSmallIcon);
    for (int column = 1; column < list->columnCount(); ++column) {
        list->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    }
    Body().addWidget(list);

    if (std::ranges::count(users, player.Name, &core::TPlayerConfigInfo::Name) == 0) {
        users.push_back(player);
    }
    for (const core::TPlayerConfigInfo& user : users) {
        auto* row = new TReportRow(list, {ToQString(user.Name)});
        row->setIcon(0, user.Name == player.Name ? context.Icon("PlayerIcon") : BlankIcon());
        SetNumber(*row, 1, user.Score);
        SetNumber(*row, 2, user.Money);
    }
}

}  // namespace shell
