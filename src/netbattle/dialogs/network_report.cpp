/*
 * Shows the final table of a battle in a window of fixed size: picture, heading, grid and an Ok
 * button. MakeGrid builds the table in an order that matters: headers first, then FillGrid for the
 * cells, then FitGrid, which measures what the cells hold. Rows come from the report in its own
 * order, and that order gives the places shown.
 */
#include "netbattle/dialogs/network_report.h"

#include <algorithm>
#include <array>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/desktop/text_widgets.h"

namespace netbattle {
namespace {

struct TColumn {
    const char* Caption;
    int MinimumWidth;
    Qt::AlignmentFlag Alignment;
};

// RowTexts returns its cells in this order, and FillGrid pairs the two by index, so a column added
// or moved here needs the same change there.
constexpr std::array kColumns{
    TColumn{"Place", 39, Qt::AlignHCenter},
    TColumn{"Player Name", 120, Qt::AlignLeft},
    TColumn{"Extra Money", 95, Qt::AlignRight},
    TColumn{"Final State", 77, Qt::AlignLeft},
};
constexpr int kColumnCount = kColumns.size();
constexpr int kCellPadding = 8;
constexpr int kPictureGap = 14;

std::array<QString, kColumnCount> RowTexts(const core::TBattleReport& report, int row) {
    const core::TFinalInfo& player = report.Rows()[static_cast<size_t>(row)];
    // Empty when the amount is not known; a known zero still shows as 0.
    const auto money = report.ExtraMoney(row);
    // The place is the row counted from one, so row 0 shows 1. A name is brought to one line:
    // simplified() turns line breaks and runs of blanks into single blanks.
    return {QString::number(row + 1), QString::fromStdString(player.Name).simplified(),
            money ? QString::number(*money) : "Unknown",
            QString::fromStdString(std::string(core::FinalStateText(player.FinalState)))};
}

void FillGrid(QTableWidget& grid, const core::TBattleReport& report) {
    for (int row = 0; row < grid.rowCount(); ++row) {
        QFont font = grid.font();
        font.setBold(row == report.FindLocalRow());
        const auto texts = RowTexts(report, row);
        for (size_t column = 0; column < texts.size(); ++column) {
            auto* cell = new QTableWidgetItem(texts[column]);
            cell->setFont(font);
            cell->setTextAlignment(kColumns[column].Alignment | Qt::AlignVCenter);
            grid.setItem(row, static_cast<int>(column), cell);
        }
    }
}

// There are no scroll bars, so the grid asks for the room of all its cells.
void FitGrid(QTableWidget& grid) {
    grid.resizeColumnsToContents();
    for (int column = 0; column < kColumnCount; ++column) {
        // The wider of the padded contents and the column's minimum wins: in the Place column
        // contents of 25 give 33, so 39 is used, while 40 gives 48.
        grid.setColumnWidth(column, std::max(grid.columnWidth(column) + kCellPadding,
                                             kColumns[static_cast<size_t>(column)].MinimumWidth));
    }
    const int frame = 2 * grid.frameWidth();
    grid.setMinimumSize(
        grid.horizontalHeader()->length() + frame,
        grid.horizontalHeader()->sizeHint().height() + grid.verticalHeader()->length() + frame);
    // Comes after the measuring, since a stretched last column would make length() follow the
    // grid's present width instead of its contents.
    grid.horizontalHeader()->setStretchLastSection(true);
}

QTableWidget* MakeGrid(const core::TBattleReport& report, bool paletteScreen) {
    auto* grid = new QTableWidget(static_cast<int>(report.Rows().size()), kColumnCount);
    grid->setObjectName("PlayersList");
    QStringList captions;
    for (const TColumn& column : kColumns) {
        captions << column.Caption;
    }
    grid->setHorizontalHeaderLabels(captions);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    if (paletteScreen) {
        grid->horizontalHeader()->setStyleSheet("::section { background: yellow; color: black }");
    }
    platform::SetUpStaticGrid(*grid, grid->fontMetrics().height() + kCellPadding);
    FillGrid(*grid, report);
    FitGrid(*grid);
    return grid;
}

}  // namespace

TNetworkReport::TNetworkReport(const TBattleDialogContext& context, const std::string& sessionName,
                               const core::TBattleReport& report)
    : QDialog(&context.MainWindow) {
    setWindowTitle("Network Game Report");
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    QLabel* heading =
        platform::MakePlainLabel("Results of " + QString::fromStdString(sessionName).simplified());
    heading->setObjectName("lblSessionName");
    // With its width ignored, a long session name is cut off instead of widening the window.
    heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // A blank may be a game key that the player is still pressing, so the button has no focus.
    auto* ok = new QPushButton("Ok");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFocus();

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(kPictureGap);
    layout->addWidget(MakePicturePanel(context, "NetworkResult"), 0, 0, 3, 1);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(MakeGrid(report, context.Display.IsPaletteScreen()), 1, 1);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
    // setDefault registers the button with the dialog above it, so it comes after addWidget, which
    // gives the button that parent. Enter then closes the report.
    ok->setDefault(true);
}

}  // namespace netbattle
