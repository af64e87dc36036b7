/*
 * Tries a piece in each rotation and column of a copied board and returns the placement that
 * completes the most rows. RestingRow finds where the piece comes to rest in a column,
 * PlaceAndScore fills it into a scratch board and counts the full rows, and SearchRotation keeps
 * the best. The trace is built along the way.
 */
#include "core/solver/sol_searcher.h"

#include <algorithm>

#include <fmt/core.h>

namespace core {
namespace {

constexpr int kRowWeight = 100;
constexpr int kNoRow = 0;

// Where the search takes up the stack's surface again after a column without a place.
constexpr int kRestartRow = 2;

// Rows count from 1, so the first `row` rows end with the one to remove. Removing row 3 moves rows
// 1 and 2 to 2 and 3 and clears row 1.
void RemoveRow(TCellGrid<TCellValue>& board, int row) {
    const auto top = board.Values.begin();
    std::shift_right(top, top + row * kBoardColumns, kBoardColumns);
    std::fill_n(top, kBoardColumns, 0);
}

}  // namespace

TSolSearcher::TSolSearcher(const TArena& arena, const TPieceType& type, int typeIndex)
    : Board_(arena.Cells()), TypeIndex_(typeIndex) {
    for (int rotation = 0; rotation < kRotationCount; ++rotation) {
        const auto offsets = type.Offsets(rotation);
        Rotations_.at(static_cast<size_t>(rotation)) = {{offsets.begin(), offsets.end()},
                                                        type.GetBounds(rotation)};
    }
}

TSolution TSolSearcher::Execute() const {
    TSolution best;
    best.Trace = fmt::format("Piece : {}\r\nAngle     Row       Column    Weight\r\n", TypeIndex_);
    for (int rotation = 0; rotation < kRotationCount; ++rotation) {
        SearchRotation(rotation, best);
    }
    best.Trace += fmt::format(
        "\r\nBest Solution :\r\n  Row    : {}\r\n  Column : {}\r\n  Angle  : {}\r\n\r\n",
        best.Cell.Row, best.Cell.Col, best.Rotation);
    return best;
}

// Each column starts from the row where the one before ended, and so follows the stack's surface.
void TSolSearcher::SearchRotation(int rotation, TSolution& best) const {
    const TPieceMatrix& piece = Rotations_.at(static_cast<size_t>(rotation));
    // Bounds.Right is one past the last occupied column. A piece with Left -1 and Right 2 gets
    // anchors from column 2 to kBoardColumns - 1.
    const int lastColumn = kBoardColumns + 1 - piece.Bounds.Right;
    for (TCell cell{1 - piece.Bounds.Left, piece.Bounds.Top + 1}; cell.Col <= lastColumn;
         ++cell.Col) {
        cell.Row = RestingRow(piece, cell);
        if (cell.Row == kNoRow) {
            cell.Row = kRestartRow;
            continue;
        }
        const int weight = PlaceAndScore(piece, cell);
        // Argument 0 is an empty text padded to 11 characters, which spaces the columns.
        best.Trace += fmt::format("{1}{0:11}{2}{0:11}{3}{0:11}{4}\r\n", "", rotation, cell.Row,
                                  cell.Col, weight);
        // The best weight starts at the smallest int, so even a placement that completes no row,
        // with weight 0, is taken at first.
        if (weight > best.Weight) {
            best.Cell = cell;
            best.Rotation = rotation;
            best.Weight = weight;
        }
    }
}

bool TSolSearcher::Fits(const TPieceMatrix& piece, TCell anchor) const {
    return std::ranges::all_of(piece.Offsets, [&](platform::TPoint offset) {
        return OnBoard(anchor + offset) && Board_[anchor + offset] == 0;
    });
}

// Climbs until the piece fits, then sinks while the row below is free. Returns kNoRow when the
// climb finds no place.
int TSolSearcher::RestingRow(const TPieceMatrix& piece, TCell from) const {
    while (from.Row != kNoRow && !Fits(piece, from)) {
        from = from.Above();
    }
    while (from.Row != kNoRow && Fits(piece, from.Below())) {
        from = from.Below();
    }
    return from.Row;
}

int TSolSearcher::PlaceAndScore(const TPieceMatrix& piece, TCell anchor) const {
    TCellGrid<TCellValue> board = Board_;
    for (const platform::TPoint offset : piece.Offsets) {
        board[anchor + offset] = 1;
    }
    int weight = 0;
    // Offsets count upwards but rows downwards. With Top 1, Bottom -2 and the anchor in row 10,
    // this goes from row 11 to row 9.
    for (int row = anchor.Row - piece.Bounds.Bottom - 1; row >= anchor.Row - piece.Bounds.Top;
         --row) {
        // A removal brings the row above into this one, so the same number is tested again.
        while (board.IsRowFull(row)) {
            RemoveRow(board, row);
            weight += kRowWeight;
        }
    }
    return weight;
}

}  // namespace core
