/*
 * Keeps the cells of one board and applies the rules for landing, dropping and removing rows. Cell
 * writes go through SetCell, which keeps the smart units' positions, the cell count and the view's
 * changes in step. A drop ends in Land, which writes the piece's blocks and then checks the rows;
 * smart units can veto each of these stages. Outcomes go to the scorer, if one is attached, and
 * some also to the effects. The two subclasses differ in the timer they pass in.
 */
#include "core/board/arena.h"

#include <algorithm>
#include <utility>

#include "core/board/smart/smart_unit.h"
#include "core/board/wizard_piece.h"
#include "platform/errors.h"

namespace core {
namespace {

constexpr int kSchedulerInterval = 100;  // milliseconds
constexpr int kNetworkCellSize = 24;

}  // namespace

TArena::TArena(TPilexHandler& owner, const TBoardContext& context, int32_t playerNumber,
               std::unique_ptr<media::TMultiTimer> timer)
    : TOwnedPilexHandler(owner),
      Context_(context),
      Effects_(context.Dispatcher, playerNumber),
      View_(*this, context.CellSize),
      Timer_(std::move(timer)) {
    Timer_->SetInterval(kSchedulerInterval);
    Timer_->OnTick = [this] {
        SmartUnits_.Sweep();
        SchedulerTicked();
    };
}

// The units go first, then their classes, while the scheduler and the lists still stand.
TArena::~TArena() {
    // Detached first, so that emptying the cells sends nothing to the scorer.
    Scorer_ = nullptr;
    EmptyAllCells();
    SmartUnits_.Sweep();
}

bool TArena::HandleEvent(THandlerEvent& event) {
    if (event.Id != evAttachScorer) {
        return false;
    }
    Scorer_ = event.Handler();
    return true;
}

void TArena::SendToScorer(THandlerEvent event) {
    if (Scorer_ != nullptr) {
        Scorer_->HandleEvent(event);
    }
}

int TArena::TopRow() const {
    const auto& values = Cells_.Values;
    const auto first = std::ranges::find_if(values, [](TCellValue value) { return value != 0; });
    // Values run row by row from the top, so the index divided by the columns gives the row. On an
    // empty board the search ends past the last value, which gives kBoardRows + 1.
    return static_cast<int>(first - values.begin()) / kBoardColumns + 1;
}

const TUnit& TArena::UnitOf(TCellValue value) const {
    if (const TSmartUnit* unit = SmartUnits_.Find(value)) {
        return *unit;
    }
    return *UnitList().GetUnit(value);
}

void TArena::SetCell(TCell cell, TCellValue value) {
    platform::Assert(OnBoard(cell), "Cell outside the board", "Arena");
    if (TSmartUnit* unit = SmartUnits_.Find(value)) {
        unit->SetPosition(cell);
    }
    const TCellValue old = std::exchange(Cells_[cell], value);
    if (old != value) {
        // Changes only when a cell is filled or emptied: 0 to 5 adds 1, 5 to 0 takes 1 away, 5 to
        // 7 changes nothing.
        CellCount_ += static_cast<int>(value != 0) - static_cast<int>(old != 0);
        View_.InvalidateCell(cell);
    }
}

void TArena::EmptyCell(TCell cell) {
    // Read before SetCell overwrites it; the unit is freed only once the cell no longer names it.
    const TCellValue value = Cells_[cell];
    SetCell(cell, 0);
    SmartUnits_.Free(value);
}

void TArena::PlaceUnit(std::unique_ptr<TSmartUnit> unit, TCell cell) {
    // The pointer is empty after the move, so the reference is taken first.
    TSmartUnit& placed = *unit;
    SetCell(cell, SmartUnits_.Add(std::move(unit)));
    placed.Place();
}

// The anchor must lie on the board too, even where the shape has no block there.
bool TArena::Fits(const TPieceType& type, TCell anchor, int rotation) const {
    return OnBoard(anchor) &&
           std::ranges::all_of(type.Offsets(rotation),
                               [&](platform::TPoint offset) { return IsFree(anchor + offset); });
}

void TArena::Land(TWizardPiece& piece) {
    // The piece leaves even when a unit vetoes the landing; then no blocks are written and no rows
    // are checked.
    piece.LeaveBoard();
    if (SmartUnits_.AllAgree(cfLandVeto, [&](TSmartUnit& unit) { return unit.CanLand(piece); })) {
        WriteBlocks(piece);
        SendToScorer({evPieceLanded});
        CheckRows();
    }
}

int TArena::HardDrop(TWizardPiece& piece) {
    if (!SmartUnits_.AllAgree(cfDropVeto, [&](TSmartUnit& unit) { return unit.CanDrop(piece); })) {
        return 0;
    }
    const TCell landing = piece.LandingCell();
    // Counts the starting row too: from row 3 to row 18 gives 16, and a piece already at its
    // landing cell gives 1.
    const int rows = landing.Row - piece.Cell().Row + 1;
    piece.SetCellPos(landing);
    Effects_.HardDrop();
    SendToScorer({evPieceDropped, rows});
    Land(piece);
    return rows;
}

void TArena::CheckRows() {
    int count = 0;
    for (int row = kBoardRows; row >= 1; --row) {
        // After a removal the row above has moved into this one, so it is tested again: with rows
        // 9 and 10 full, row 10 is removed twice. A veto must end the loop, or it would never
        // finish on a row that stays full.
        while (Cells_.IsRowFull(row) && RemoveRow(row)) {
            ++count;
        }
    }
    if (count > 0) {
        Effects_.RowsRemoved(count);
        SendToScorer({evRowsRemoved, count});
    }
}

bool TArena::RemoveRow(int row) {
    if (!SmartUnits_.AllAgree(cfRowVeto,
                              [&](TSmartUnit& unit) { return unit.CanRemoveRow(row); })) {
        return false;
    }
    for (int col = 1; col <= kBoardColumns; ++col) {
        EmptyCell({col, row});
        // Works upwards from the removed row, so that each value is copied before it is
        // overwritten; row 1 becomes empty. SetCell leaves the moved smart units alive and gives
        // them their new positions.
        for (TCell cell{col, row}; cell.Row >= 1; cell = cell.Above()) {
            SetCell(cell, cell.Row == 1 ? 0 : Cells_[cell.Above()]);
        }
    }
    return true;
}

void TArena::Clear() {
    EmptyAllCells();
    View_.RedrawChanges();
}

void TArena::Reset() {
    TPilexHandler* const scorer = std::exchange(Scorer_, nullptr);
    Clear();
    Scorer_ = scorer;
}

int TArena::RuleCellSize() const {
    return Context_.Battle.IsNetworkBattle() ? kNetworkCellSize : Context_.CellSize;
}

// The units ask for their sounds to start or stop, so the board is audible while they are told.
void TArena::SetVisible(bool visible) {
    View_.SetVisible(visible);
    if (visible) {
        Effects_.SetAudible(true);
    }
    for (const TSmartUnit* unit : SmartUnits_.Units()) {
        unit->OwnerClass().SetActive(visible);
    }
    Effects_.SetAudible(visible);
}

void TArena::AddSmartClass(TSmartUnitClass& unitClass) {
    Timer_->AddTask(unitClass);
}

void TArena::RemoveSmartClass(TSmartUnitClass& unitClass) {
    Timer_->RemoveTask(unitClass);
}

void TArena::WriteBlocks(const TWizardPiece& piece) {
    const TPieceType& type = piece.PieceType();
    // Checked before the first write, since SetCell would replace an occupied cell without freeing
    // its smart unit.
    platform::Assert(piece.FitsAt(piece.Cell()), "A piece lands where it does not fit", "Arena");
    for (size_t block = 0; block < type.BlockCount(); ++block) {
        const TCell cell = piece.Cell() + type.Offsets(piece.Rotation())[block];
        const TCellValue value = type.GetBlock(block).GetUnit(piece.Rotation()).Index();
        // With a unit class, each block becomes a new unit of that class; otherwise the cell just
        // holds the index of a listed unit.
        if (piece.UnitClass() != nullptr) {
            piece.UnitClass()->PlaceNewUnit(value, cell);
        } else {
            SetCell(cell, value);
        }
    }
}

void TArena::EmptyAllCells() {
    for (int row = 1; row <= kBoardRows; ++row) {
        for (int col = 1; col <= kBoardColumns; ++col) {
            EmptyCell({col, row});
        }
    }
}

TLocalArena::TLocalArena(TPilexHandler& owner, const TBoardContext& context, int32_t playerNumber)
    : TArena(owner, context, playerNumber,
             std::make_unique<media::TLocalMultitimer>(context.Tickers.WindowTimers())) {}

TMirrorArena::TMirrorArena(TPilexHandler& owner, const TBoardContext& context, int32_t playerNumber)
    : TArena(owner, context, playerNumber, std::make_unique<media::TOwnedMultiTimer>()) {}

}  // namespace core
