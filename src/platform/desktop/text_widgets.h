#pragma once

#include <QString>

class QLabel;
class QTableWidget;
class QWidget;

namespace platform {

// Labels without a parent, for a layout to adopt. Markup in their text is shown as it stands.
QLabel* MakePlainLabel(const QString& text = {});
QLabel* MakeParagraph(const QString& text = {});
QLabel* MakeBoldLabel(const QString& text = {});
QLabel* MakeHeading(const QString& text = {}, double fontScale = 1.4);

void SetBold(QWidget& widget);

// Makes the grid a table that is only looked at: no editing, selecting, scrolling or row numbers.
void SetUpStaticGrid(QTableWidget& grid, int rowHeight);

}  // namespace platform
