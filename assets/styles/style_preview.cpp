#include "assets/styles/style_preview.h"

#include <QPainter>

namespace assets {
namespace {

// A standard piece by the top left corner of its bounds.
struct TStagedPiece {
    core::TStandardShape Shape;
    int Rotation;
    int Column;
    int Row;
};

using enum core::TStandardShape;

// clang-format off
constexpr TStagedPiece kLeftPieces[]{
    {ssRed, 0, 0, 17}, {ssCyan, 0, 4, 16}, {ssYellow, 0, 6, 16}, {ssMagenta, 0, 0, 15},
    {ssGray, 0, 1, 15}, {ssBlue, 0, 6, 15}, {ssGreen, 0, 3, 14}, {ssYellow, 0, 0, 13},
    {ssRed, 1, 3, 10}, {ssGray, 2, 5, 13}, {ssCyan, 0, 0, 12}, {ssMagenta, 3, 8, 12},
    {ssGreen, 0, 0, 10}, {ssBlue, 0, 4, 12}, {ssGray, 3, 6, 4}};
constexpr TStagedPiece kRightPieces[]{
    {ssYellow, 0, 7, 14}, {ssGray, 2, 0, 14}, {ssRed, 0, 3, 15}, {ssGreen, 0, 2, 13},
    {ssBlue, 0, 5, 13}, {ssCyan, 0, 8, 12}, {ssMagenta, 3, 0, 12}, {ssRed, 1, 7, 9},
    {ssYellow, 2, 4, 12}, {ssGreen, 0, 3, 3}};
// clang-format on

// The bottom of the right board.
constexpr std::array<std::string_view, 2> kGarbageRows{"####.#####", "##.####.##"};

class TBoardPainter {
public:
    TBoardPainter(QImage& window, core::TStyleId style, const TStylePictures& pictures,
                  platform::TPoint origin)
        : Painter_(&window), Style_(style), Pictures_(pictures) {
        Painter_.translate(origin.X, origin.Y);
    }

    void DrawCell(const std::string& name, int column, int row) {
        const QImage& cell = Pictures_.Cells.at(name).front();
        Painter_.drawImage(column * cell.width(), row * cell.height(), cell);
    }

    void DrawPieces(std::span<const TStagedPiece> pieces) {
        for (const TStagedPiece& piece : pieces) {
            const core::TPieceShape& shape = core::kStandardShapes.at(piece.Shape);
            QPolygon cells;
            for (size_t block = 0; block < shape.BlockCount(); ++block) {
                const platform::TPoint offset = shape.Offset(block, piece.Rotation);
                cells << QPoint(offset.X, -offset.Y);
            }
            cells.translate(QPoint(piece.Column, piece.Row) - cells.boundingRect().topLeft());
            for (int block = 0; block < cells.size(); ++block) {
                DrawCell(CellPictureName(Style_, shape, block, piece.Rotation), cells[block].x(),
                         cells[block].y());
            }
        }
    }

    void DrawGarbage() {
        ForEachPixel({core::kBoardCells.Width, std::ssize(kGarbageRows)}, [&](int column, int row) {
            if (kGarbageRows.at(row).at(column) == '#') {
                DrawCell("GARBAGE", column,
                         core::kBoardCells.Height - std::ssize(kGarbageRows) + row);
            }
        });
    }

private:
    QPainter Painter_;
    core::TStyleId Style_;
    const TStylePictures& Pictures_;
};

}  // namespace

QImage StagedGame(core::TStyleId style, core::TWindowSize size, const TStylePictures& pictures) {
    const core::TLayoutInfo& layout = core::StyleLayout(style, size).Layout;
    QImage window = pictures.Background;
    TBoardPainter(window, style, pictures, layout.LeftBoard).DrawPieces(kLeftPieces);
    {
        TBoardPainter right(window, style, pictures, layout.RightBoard);
        right.DrawGarbage();
        right.DrawPieces(kRightPieces);
    }
    return window;
}

}  // namespace assets
