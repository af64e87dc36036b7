/*
 * Writes a board from text, reads it back as text and checks that an arena's records agree with
 * each other. Reading goes from a cell's value to the smart unit it names, and then by that unit's
 * type to a letter. Rows and columns count from 1, and the last string is always the bottom row.
 */
#include "tests/support/core/board_rows.h"

#include <algorithm>
#include <memory>

#include "core/board/smart/explode_unit.h"
#include "core/board/smart/melt_unit.h"
#include "core/weapons/kinds/ball_unit.h"

namespace tests {
namespace {

// Shows only what lies on top, so a covered unit reads as its cover. A smart unit of no type
// tested here falls through to 'a'.
char LetterOf(const core::TArena& arena, core::TCell cell) {
    const core::TSmartUnit* unit = arena.SmartUnits().Find(arena.GetCell(cell));
    if (unit == nullptr) {
        return arena.IsFree(cell) ? '.' : '#';
    }
    if (const auto* explosive = dynamic_cast<const core::TExplodeUnit*>(unit)) {
        return explosive->Exploding() ? '*' : 'b';
    }
    if (dynamic_cast<const core::TMeltSmartUnit*>(unit) != nullptr) {
        return 'm';
    }
    return dynamic_cast<const core::TBallUnit*>(unit) != nullptr ? 'o' : 'a';
}

// Whether the unit lies in the cell that it believes to be in, on top or under covers.
bool IsInItsCell(const core::TArena& arena, const core::TSmartUnit& unit) {
    const core::TSmartUnit* found = arena.SmartUnits().Find(arena.GetCell(unit.Cell()));
    // Goes down through the covers, from the unit that the cell names to the one sought. A ball
    // under a melt is found on the second step; the search fails at the first unit that covers
    // nothing.
    while (found != nullptr && found != &unit) {
        const auto* cover = dynamic_cast<const core::TMeltSmartUnit*>(found);
        found = cover == nullptr ? nullptr : cover->CoveredUnit();
    }
    return found != nullptr;
}

}  // namespace

void SetBottomRows(core::TArena& arena, const Rows& rows) {
    const auto balls = std::make_shared<core::TBallUnitClass>(arena);
    // Starts one row too high, because the loop steps down before it writes: three rows start at
    // kBoardRows - 3 and fill kBoardRows - 2 to kBoardRows.
    core::TCell cell{1, core::kBoardRows - static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        cell = {1, cell.Row + 1};
        for (const char letter : row) {
            // Clears first, whatever the letter, so a letter other than 'o' and '#' leaves the
            // cell empty. A string shorter than the board leaves the cells to its right as they
            // were.
            arena.EmptyCell(cell);
            if (letter == 'o') {
                balls->PlaceNewUnit(arena.UnitList().FindUnit("BALLUnt").Index(), cell);
            } else if (letter == '#') {
                arena.SetCell(cell, arena.UnitList().FindUnit("GARBAGE").Index());
            }
            cell = cell.Right();
        }
    }
    arena.View().RedrawChanges();
}

Rows BottomRows(const core::TArena& arena, int count) {
    Rows rows;
    for (int row = core::kBoardRows - count + 1; row <= core::kBoardRows; ++row) {
        std::string& text = rows.emplace_back();
        for (int col = 1; col <= core::kBoardColumns; ++col) {
            text += LetterOf(arena, {col, row});
        }
    }
    return rows;
}

std::string BoardFault(const core::TArena& arena) {
    const auto& values = arena.Cells().Values;
    if (arena.CellCount() != core::kBoardCellCount - std::ranges::count(values, 0)) {
        return "the cell count is wrong";
    }
    // This looks from cells to units and the loop below from units to cells, so both a dangling
    // cell and a lost unit are found. Only the first fault is reported.
    if (std::ranges::any_of(values, [&](core::TCellValue value) {
            return (value & core::cfSmartUnit) != 0 && arena.SmartUnits().Find(value) == nullptr;
        })) {
        return "a cell names a smart unit that is gone";
    }
    for (const core::TSmartUnit* unit : arena.SmartUnits().Units()) {
        if (!IsInItsCell(arena, *unit)) {
            return "a smart unit is not in its cell";
        }
    }
    return {};
}

}  // namespace tests
