/*
 * Makes labels and prepares tables that only display text. The label makers build on one another,
 * from plain to bold to heading, so the plain-text rule holds for them all. Each label comes
 * without a parent, and the caller must put it in a layout or give it one.
 */
#include "platform/desktop/text_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace platform {

QLabel* MakePlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    // By default Qt guesses, and text such as "<b>" could be taken for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeParagraph(const QString& text) {
    QLabel* label = MakePlainLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* MakeBoldLabel(const QString& text) {
    QLabel* label = MakePlainLabel(text);
    SetBold(*label);
    return label;
}

QLabel* MakeHeading(const QString& text, double fontScale) {
    QLabel* label = MakeBoldLabel(text);
    QFont font = label->font();
    // Scales the point size, 10 at 1.5 giving 15; a font sized in pixels would report -1 here.
    font.setPointSizeF(font.pointSizeF() * fontScale);
    label->setFont(font);
    return label;
}

void SetBold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

void SetUpStaticGrid(QTableWidget& grid, int rowHeight) {
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setWordWrap(false);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.verticalHeader()->hide();
    // The style's own minimum may exceed `rowHeight`, so it is set as well.
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
}

}  // namespace platform
