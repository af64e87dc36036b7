#pragma once

#include <cstdint>
#include <memory>

#include "core/board/arena_view.h"
#include "core/board/board_context.h"
#include "core/board/board_effects.h"
#include "core/board/cell.h"
#include "core/board/smart/smart_unit_list.h"
#include "core/events/handler.h"
#include "media/timing/multi_timer.h"

namespace core {

class TSmartUnitClass;
class TWizardPiece;

// One player's board, with the rules that every weapon uses.
class TArena : public TOwnedPilexHandler {
public:
    ~TArena() override;

    bool HandleEvent(THandlerEvent& event) override;
    void SendToScorer(THandlerEvent event);

    // Empty cells are 0.
    const TCellGrid<TCellValue>& Cells() const { return Cells_; }
    TCellValue GetCell(TCell cell) const { return Cells_[cell]; }
    bool IsFree(TCell cell) const { return OnBoard(cell) && Cells_[cell] == 0; }
    int CellCount() const { return CellCount_; }

    // The highest row that holds a cell; one below the board when it is empty.
    int TopRow() const;

    // The value must not be 0.
    const TUnit& UnitOf(TCellValue value) const;

    // Leaves a smart unit that was in the cell alive, for a caller that moves or covers it.
    void SetCell(TCell cell, TCellValue value);
    void EmptyCell(TCell cell);
    void PlaceUnit(std::unique_ptr<TSmartUnit> unit, TCell cell);

    bool Fits(const TPieceType& type, TCell anchor, int rotation) const;

    // After either of these the piece is spent, even where a cell took it over.
    void Land(TWizardPiece& piece);

    // Gives the rows that the drop counts for: none when a cell took it over.
    int HardDrop(TWizardPiece& piece);

    void CheckRows();
    bool RemoveRow(int row);

    // Bombs and mines that go this way score as if the player had got rid of them.
    void Clear();

    // Between games: empties the board without scoring.
    void Reset();

    // The piece in play, if any. It enters and leaves by itself.
    const TWizardPiece* Piece() const { return Piece_; }
    void SetPiece(const TWizardPiece* piece) { Piece_ = piece; }

    // The pixels to a cell that some weapons' rules compute with. Peers must agree on it, whatever
    // their screens.
    int RuleCellSize() const;

    void SetVisible(bool visible);
    void TimerOn() { Timer_->SetEnabled(true); }
    void TimerOff() { Timer_->SetEnabled(false); }

    // Replays one tick of the scheduler.
    void Step() { Timer_->Tick(); }

    void AddSmartClass(TSmartUnitClass& unitClass);
    void RemoveSmartClass(TSmartUnitClass& unitClass);

    TSmartUnitList& SmartUnits() { return SmartUnits_; }
    const TSmartUnitList& SmartUnits() const { return SmartUnits_; }
    const TUnitList& UnitList() const { return Context_.Resources.UnitList; }
    TArenaView& View() { return View_; }
    TBoardEffects& Effects() { return Effects_; }

protected:
    TArena(TPilexHandler& owner, const TBoardContext& context, int32_t playerNumber,
           std::unique_ptr<media::TMultiTimer> timer);

    // Begins each tick of the scheduler.
    virtual void SchedulerTicked() {}

private:
    void WriteBlocks(const TWizardPiece& piece);
    void EmptyAllCells();

    const TBoardContext& Context_;
    TBoardEffects Effects_;
    TArenaView View_;
    TCellGrid<TCellValue> Cells_;
    int CellCount_ = 0;
    TPilexHandler* Scorer_ = nullptr;
    const TWizardPiece* Piece_ = nullptr;
    std::unique_ptr<media::TMultiTimer> Timer_;
    TSmartUnitList SmartUnits_;
};

// A board that is played here. Its scheduler has a clock, and reports each tick to the owner.
class TLocalArena final : public TArena {
public:
    TLocalArena(TPilexHandler& owner, const TBoardContext& context, int32_t playerNumber);

private:
    void SchedulerTicked() override { Owner().Send({evArenaTick}); }
};

// A peer's board. Its scheduler moves only by Step.
class TMirrorArena final : public TArena {
public:
    TMirrorArena(TPilexHandler& owner, const TBoardContext& context, int32_t playerNumber);
};

}  // namespace core
