#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/tables/window_sizes.h"
#include "platform/geometry.h"

namespace core {

constexpr int kBoardColumns = kBoardCells.Width;
constexpr int kBoardRows = kBoardCells.Height;
constexpr int kBoardCellCount = kBoardColumns * kBoardRows;

// A place on a board. Columns count from 1 at the left, rows from 1 at the top.
struct TCell {
    int Col = 0;
    int Row = 0;

    constexpr TCell Moved(int cols, int rows) const { return {Col + cols, Row + rows}; }
    constexpr TCell Left() const { return Moved(-1, 0); }
    constexpr TCell Right() const { return Moved(1, 0); }
    constexpr TCell Above() const { return Moved(0, -1); }
    constexpr TCell Below() const { return Moved(0, 1); }

    // The cell of a piece's block, whose offset counts upward.
    friend constexpr TCell operator+(TCell anchor, platform::TPoint offset) {
        return anchor.Moved(offset.X, -offset.Y);
    }
    friend constexpr bool operator==(TCell, TCell) = default;
};

constexpr bool OnBoard(TCell cell) {
    return cell.Col >= 1 && cell.Col <= kBoardColumns && cell.Row >= 1 && cell.Row <= kBoardRows;
}

// One value for each cell, row by row from the top.
template <typename T>
struct TCellGrid {
    std::array<T, kBoardCellCount> Values{};

    constexpr T& operator[](TCell cell) { return Values[IndexOf(cell)]; }
    constexpr const T& operator[](TCell cell) const { return Values[IndexOf(cell)]; }

    constexpr bool IsRowFull(int row) const {
        for (int col = 1; col <= kBoardColumns; ++col) {
            if ((*this)[{col, row}] == T{}) {
                return false;
            }
        }
        return true;
    }

    friend constexpr bool operator==(const TCellGrid&, const TCellGrid&) = default;

private:
    static constexpr size_t IndexOf(TCell cell) {
        return static_cast<size_t>((cell.Row - 1) * kBoardColumns + cell.Col - 1);
    }
};

// What a cell holds: 0 for nothing, else an index and the flags of the unit that it names.
using TCellValue = uint16_t;

constexpr TCellValue cfIndexMask = 0x0FFF;  // into the unit list, or the arena's smart units
constexpr TCellValue cfDropVeto = 0x1000;   // asked before any hard drop
constexpr TCellValue cfLandVeto = 0x2000;   // asked before any piece lands
constexpr TCellValue cfRowVeto = 0x4000;    // asked before any full row is removed
constexpr TCellValue cfSmartUnit = 0x8000;

}  // namespace core
