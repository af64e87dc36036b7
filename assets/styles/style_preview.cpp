/*
 * Builds a still picture of a game by painting fixed arrangements of pieces over a style's
 * background. The layout gives the origin of both boards, and a painter moved to that origin turns
 * columns and rows into pixels. Pieces pass from the tables through their shape's block offsets to
 * single cell pictures. The right board gets its garbage rows before its pieces.
 */
#include "assets/styles/style_preview.h"

#include <QPainter>

namespace assets {
namespace {

// A standard piece by the top left corner of its bounds.
struct TStagedPiece {
    core::TStandardShape Shape;
    int Rotation;
    // Counted in cells from the board's top left corner, with rows growing downwards.
    int Column;
    int Row;
};

using enum core::TStandardShape;

// clang-format off
constexpr TStagedPiece kLeftPieces[]{
    {ssMagenta, 0, 0, 16}, {ssYellow, 0, 3, 16}, {ssGreen, 0, 0, 15}, {ssCyan, 0, 6, 16},
    {ssGray, 1, 4, 14}, {ssBlue, 1, 2, 14}, {ssRed, 1, 8, 14}, {ssBlue, 1, 5, 13},
    {ssMagenta, 3, 7, 13}, {ssGray, 1, 1, 12}, {ssYellow, 1, 2, 12}, {ssGreen, 1, 4, 11},
    {ssCyan, 0, 7, 11}, {ssRed, 1, 0, 11}, {ssCyan, 0, 1, 10}, {ssRed, 1, 6, 10},
    {ssBlue, 0, 3, 10}, {ssRed, 1, 9, 3}};
constexpr TStagedPiece kRightPieces[]{
    {ssGray, 2, 1, 14}, {ssBlue, 1, 3, 13}, {ssGreen, 1, 1, 12}, {ssRed, 0, 5, 15},
    {ssCyan, 0, 5, 13}, {ssMagenta, 2, 7, 14}, {ssYellow, 0, 7, 12}, {ssGray, 0, 3, 12},
    {ssYellow, 2, 1, 11}, {ssCyan, 0, 7, 11}, {ssBlue, 1, 5, 10}, {ssMagenta, 2, 2, 10},
    {ssGray, 0, 3, 4}};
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
        // A name without a picture throws, and the list of frames must not be empty. The picture's
        // own size sets the grid's step, so column 3 starts three picture widths from the board's
        // left edge.
        const QImage& cell = Pictures_.Cells.at(name).front();
        Painter_.drawImage(column * cell.width(), row * cell.height(), cell);
    }

    void DrawPieces(std::span<const TStagedPiece> pieces) {
        for (const TStagedPiece& piece : pieces) {
            const core::TPieceShape& shape = core::kStandardShapes.at(piece.Shape);
            QPolygon cells;
            for (size_t block = 0; block < shape.BlockCount(); ++block) {
                const platform::TPoint offset = shape.Offset(block, piece.Rotation);
                // Shape offsets grow upwards but the painter's rows grow downwards, hence the
                // minus.
                cells << QPoint(offset.X, -offset.Y);
            }
            // Rotation can leave the bounds anywhere around the shape's origin. With their corner
            // at (-1, -2), a piece staged at (4, 14) moves by (5, 16).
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
                // The last garbage row lands on the board's bottom row, the first on the one
                // above.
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
    // The temporary ends with this statement, freeing the image for the next painter, as a QImage
    // takes only one at a time.
    TBoardPainter(window, style, pictures, layout.LeftBoard).DrawPieces(kLeftPieces);
    {
        // Its painter must have ended before the picture is copied.
        TBoardPainter right(window, style, pictures, layout.RightBoard);
        right.DrawGarbage();
        right.DrawPieces(kRightPieces);
    }
    return window;
}

}  // namespace assets
