/*
 * Chooses where a piece should go and gives the commands that steer it there. NextCommand makes a
 * plan once for each piece and board, by dropping the piece in every rotation and column that fits
 * and judging the rows that result. Rows are handled as bit masks, with column 1 in the lowest
 * bit, which lets whole rows be compared at once.
 */
#include "tests/support/core/scripted_player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace tests {
namespace {

using core::kBoardColumns;
using core::kBoardRows;

// A plan that takes longer than this has met an obstacle, and the piece is dropped where it is.
constexpr int kPatience = 16;

// Up to this height the player saves rows up for a greater clearing.
constexpr int kSafeHeight = 6;

constexpr unsigned kFullRow = (1U << kBoardColumns) - 1;
constexpr unsigned kLastColumn = 1U << (kBoardColumns - 1);

// One bit for each cell, the top row first.
using TRowBits = std::array<unsigned, kBoardRows>;

// Cells count from 1 and bits from 0. A row off the board makes at() throw, but the column is not
// checked.
void SetBit(TRowBits& rows, core::TCell cell) {
    rows.at(cell.Row - 1) |= 1U << (cell.Col - 1);
}

TRowBits BitsOf(const core::TArena& arena) {
    TRowBits rows{};
    for (int row = 1; row <= kBoardRows; ++row) {
        for (int col = 1; col <= kBoardColumns; ++col) {
            if (arena.GetCell({col, row}) != 0) {
                SetBit(rows, {col, row});
            }
        }
    }
    return rows;
}

// How hard the stack is to build on: its holes, its shafts, and its changes between filled and
// empty. The `ignored` columns count as wall.
int Roughness(const TRowBits& rows, unsigned ignored) {
    int roughness = 0;
    unsigned above = ignored;
    unsigned covered = 0;
    std::array<int, kBoardColumns> shaftDepths{};
    for (const unsigned cells : rows) {
        // A full row is passed over as if already cleared, so the rows above and below it are
        // compared with each other.
        if (cells == kFullRow) {
            continue;
        }
        const unsigned row = cells | ignored;
        // Shifts the row up by one bit to make room for a wall on either side. A shaft is then an
        // empty cell with both neighbours filled.
        const unsigned walled = row << 1 | 1U | 1U << (kBoardColumns + 1);
        const unsigned shafts = ~row & walled & walled >> 2;
        for (size_t col = 0; col < shaftDepths.size(); ++col) {
            shaftDepths[col] = (shafts >> col & 1U) != 0 ? shaftDepths[col] + 1 : 0;
            // The cost grows with each row of depth: a shaft three deep adds 3 + 6 + 9 = 18.
            roughness += 3 * shaftDepths[col];
        }
        // The right wall against the nothing beyond it counts as one change, which is taken off.
        // An empty row keeps two changes, one at each wall, and costs 6.
        roughness += 3 * (std::popcount(walled ^ walled >> 1) - 1);
        roughness += 9 * std::popcount(row ^ above) + 8 * std::popcount(covered & ~row);
        covered |= row;
        above = row;
    }
    // The floor counts as a full row under the last one.
    return roughness + 9 * std::popcount(above ^ kFullRow);
}

// Higher is better.
int Judge(const TRowBits& rows, int landingRow, bool saveUp) {
    const auto cleared = static_cast<int>(std::ranges::count(rows, kFullRow));
    if (!saveUp) {
        return 4 * landingRow + 3 * cleared - Roughness(rows, 0);
    }
    const auto blocking = static_cast<int>(std::ranges::count_if(
        rows, [](unsigned row) { return row != kFullRow && (row & kLastColumn) != 0; }));
    // Without the other terms, one or two rows give -16, three give 0 and four give 32, so small
    // clearings are put off. Rows count from the top, so a greater landing row is a lower one.
    return 4 * landingRow + 8 * cleared * (cleared - 3) - 20 * blocking -
           Roughness(rows, kLastColumn);
}

core::TPieceDriver MakePlan(const core::TArena& arena, const core::TWizardPiece& piece) {
    const TRowBits board = BitsOf(arena);
    const bool saveUp = kBoardRows + 1 - arena.TopRow() <= kSafeHeight;
    const core::TPieceType& type = piece.PieceType();
    // Stays in force if the piece fits nowhere: keep the present column and rotation.
    core::TPieceDriver plan{.TargetCol = piece.Cell().Col, .TargetRotation = piece.Rotation()};
    int best = std::numeric_limits<int>::min();
    for (int rotation = 0; rotation < core::kRotationCount; ++rotation) {
        for (int col = 1; col <= kBoardColumns; ++col) {
            core::TCell cell{col, piece.Cell().Row + 1};
            if (!arena.Fits(type, cell, rotation)) {
                continue;
            }
            while (arena.Fits(type, cell.Below(), rotation)) {
                cell = cell.Below();
            }
            TRowBits rows = board;
            for (const platform::TPoint offset : type.Offsets(rotation)) {
                SetBit(rows, cell + offset);
            }
            // On a tie the first one found wins, which is the lower rotation and then the lower
            // column.
            if (const int value = Judge(rows, cell.Row, saveUp); value > best) {
                best = value;
                plan = {.TargetCol = col, .TargetRotation = rotation};
            }
        }
    }
    return plan;
}

}  // namespace

std::optional<core::TEventId> TScriptedPlayer::NextCommand() {
    const core::TWizardPiece* piece = Arena_.Piece();
    if (piece == nullptr) {
        // Forgetting the type forces a new plan for the next piece, even if it has the same type
        // and the board looks the same.
        Type_ = nullptr;
        return std::nullopt;
    }
    if (Type_ != &piece->PieceType() || Cells_ != Arena_.Cells()) {
        Type_ = &piece->PieceType();
        Cells_ = Arena_.Cells();
        Plan_ = MakePlan(Arena_, *piece);
        Commands_ = 0;
    }
    // The first 16 calls follow the plan; from the 17th on the answer is a drop.
    return ++Commands_ > kPatience ? core::evDrop : Plan_.NextCommand(*piece);
}

}  // namespace tests
