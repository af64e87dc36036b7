/*
 * Builds a modal window of high scores, with one tab for each entry of `kScorePages`. Each tab
 * holds a static two-column grid, filled once from its score table: first a row that serves as the
 * header, then the entries in the table's own order. Nothing is refreshed later, so a new score
 * shows up only in a newly built dialog.
 */
#include "shell/scores/global_score_table.h"

#include <array>

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "core/styles/current_style.h"
#include "platform/desktop/text_widgets.h"
#include "shell/controls/visual_control.h"

namespace shell {
namespace {

constexpr std::array kScorePages{core::gmTraining, core::gmSelfAttack, core::gmHandToHand};

constexpr int kNameWidth = 210;
constexpr int kScoreWidth = 94;
constexpr int kRowPadding = 6;
constexpr QColor kHeaderColor(255, 255, 208);
constexpr QColor kPaletteHeaderColor(255, 255, 0);

// The header is the grid's first row, since a theme draws a real one in colours of its own.
class THallOfFame final : public TVisualControl {
public:
    THallOfFame(const TShellDialogContext& context, const core::TScoreTable& table)
        : TVisualControl(context.Icon("WinnerIcon"), "Hall of Fame:", kLargeIcon) {
        // The order matters: the grid gets its columns' widths first, and the header's text must
        // be row 0 before `PaintHeader` colours that row.
        SetUpGrid();
        AddRow("Name", "Score");
        PaintHeader(context.Style.Display().IsPaletteScreen() ? kPaletteHeaderColor : kHeaderColor);
        for (const core::TScoreEntry& entry : table.Entries()) {
            AddRow(ToQString(entry.Name), QString::number(entry.Score));
        }
        Body().addWidget(Grid_);
    }

private:
    void SetUpGrid() {
        const int rowHeight = fontMetrics().height() + kRowPadding;
        platform::SetUpStaticGrid(*Grid_, rowHeight);
        Grid_->horizontalHeader()->hide();
        Grid_->horizontalHeader()->setDefaultSectionSize(kScoreWidth);
        // The name column takes whatever width is left, which keeps the score column at
        // `kScoreWidth`. At the minimum width of 210 + 94 = 304 the name has about 210, less the
        // frame.
        Grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        Grid_->setMinimumWidth(kNameWidth + kScoreWidth);
        // Room for every place and the header row, even when the table has fewer entries, so that
        // all pages are equally high. The frame is added at top and bottom, or the last row would
        // be cut.
        Grid_->setFixedHeight((core::TScoreTable::kPlaces + 1) * rowHeight +
                              2 * Grid_->frameWidth());
    }

    void AddRow(const QString& name, const QString& score) {
        const int row = Grid_->rowCount();
        Grid_->insertRow(row);
        Grid_->setItem(row, 0, new QTableWidgetItem(name));
        Grid_->setItem(row, 1, new QTableWidgetItem(score));
        Grid_->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Needs row 0 to be filled: `item` gives null for a cell that was never set, and it is
    // dereferenced here.
    void PaintHeader(const QColor& color) {
        QFont bold = font();
        bold.setBold(true);
        for (int column = 0; column < Grid_->columnCount(); ++column) {
            QTableWidgetItem& cell = *Grid_->item(0, column);
            cell.setFont(bold);
            cell.setBackground(color);
            cell.setForeground(Qt::black);
        }
    }

    // Has no parent until the constructor adds it to `Body()`, whose widget then owns it.
    QTableWidget* Grid_ = new QTableWidget(0, 2);
};

}  // namespace

TGlobalScoreTable::TGlobalScoreTable(QWidget* parent, const TShellDialogContext& context,
                                     const core::TScoreTables& tables, core::TGameMode mode)
    : QDialog(parent) {
    setWindowTitle("Gravok Fracas High Scores");
    auto* pages = new QTabWidget(this);
    for (const core::TGameMode page : kScorePages) {
        const int index =
            pages->addTab(new THallOfFame(context, tables.at(page)), core::ModeRules(page).Caption);
        // For a mode that is not local this holds on every turn, so each page replaces the one
        // before and the last, `gmHandToHand`, stays in front.
        if (page == mode || !core::ModeRules(mode).Local) {
            pages->setCurrentIndex(index);
        }
    }
    auto* ok = new QPushButton("OK");
    OnClick(ok, [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pages);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Done after the layout has taken the button in: before that it has no dialog whose default it
    // could become.
    ok->setDefault(true);
    pages->setFocus();
}

}  // namespace shell
