#include "tests/support/core/scripted_player.h"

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
constexpr int kSafeHeight = 7;

constexpr unsigned kFullRow = (1U << kBoardColumns) - 1;
constexpr unsigned kLastColumn = 1U << (kBoardColumns - 1);

// One bit for each cell, the top row first.
using TRowBits = std::array<unsigned, kBoardRows>;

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

// Higher is better: few holes, a smooth outline and a low stack.
int Judge(const TRowBits& rows, bool saveUp) {
    int holes = 0;
    int edges = 0;
    int volume = 0;
    int cleared = 0;
    int wellCells = 0;
    unsigned covered = 0;
    const unsigned outline = saveUp ? kFullRow >> 2 : kFullRow >> 1;
    for (const unsigned row : rows) {
        if (row == kFullRow) {
            ++cleared;
            continue;
        }
        holes += std::popcount(covered & ~row);
        covered |= row;
        volume += std::popcount(covered);
        edges += std::popcount((covered ^ (covered >> 1)) & outline);
        wellCells += (row & kLastColumn) != 0 ? 1 : 0;
    }
    const int shape = -60 * holes - 10 * edges;
    return saveUp ? shape - 25 * wellCells + 8 * cleared * (cleared - 1) : shape - 6 * volume;
}

core::TPieceDriver MakePlan(const core::TArena& arena, const core::TWizardPiece& piece) {
    const TRowBits board = BitsOf(arena);
    const bool saveUp = kBoardRows + 1 - arena.TopRow() <= kSafeHeight;
    const core::TPieceType& type = piece.PieceType();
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
            if (const int value = Judge(rows, saveUp) + 6 * cell.Row; value > best) {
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
        Type_ = nullptr;
        return std::nullopt;
    }
    if (Type_ != &piece->PieceType() || Cells_ != Arena_.Cells()) {
        Type_ = &piece->PieceType();
        Cells_ = Arena_.Cells();
        Plan_ = MakePlan(Arena_, *piece);
        Commands_ = 0;
    }
    return ++Commands_ > kPatience ? core::evDrop : Plan_.NextCommand(*piece);
}

}  // namespace tests
