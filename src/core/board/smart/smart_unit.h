#pragma once

#include <memory>

#include "core/board/cell.h"
#include "core/board/pieces/unit.h"
#include "core/board/smart/smart_unit_class.h"

namespace core {

class TWizardPiece;

// A cell with behaviour. Freeing it takes it out of the game at once, but the object lasts until
// the scheduler's next tick, so a unit may remove itself or others from inside any call.
class TSmartUnit : public TUnit {
public:
    // `vetoes` are the cf flags of the questions that it wants to be asked.
    TSmartUnit(TSmartUnitClass& ownerClass, TCellValue imageIndex, TCellValue vetoes);

    TSmartUnitClass& OwnerClass() const { return *OwnerClass_; }
    TCellValue Flags() const { return Flags_; }
    TCell Cell() const { return Cell_; }
    bool IsFreed() const { return Freed_; }

    const media::TFrameImage& Image() const override;
    uint8_t Colour() const override;

    // Once, when the unit has come onto the board.
    virtual void Place() {}

    // Whenever the arena writes it into a cell.
    virtual void SetPosition(TCell cell) { Cell_ = cell; }

    // Empties its cell, which frees it together with whatever covers it or lies beneath it.
    void Remove();

    // Leaves the board because its class calls it back.
    virtual void Withdraw() { Remove(); }

    // Called by the arena's list as the unit leaves it.
    virtual void Free();

    // A unit that refuses a piece has dealt with it: it has landed it, or the piece is lost.
    virtual bool CanRemoveRow(int /*row*/) { return true; }
    virtual bool CanLand(TWizardPiece& /*piece*/) { return true; }
    virtual bool CanDrop(TWizardPiece& /*piece*/) { return true; }

protected:
    TArena& Arena() const { return OwnerClass_->Arena(); }
    virtual TCellValue GetImageIndex() const { return ImageIndex_; }

    // Whether a block of the piece, were it anchored there, would lie directly above this unit.
    bool WouldCarry(const TWizardPiece& piece, TCell anchor) const;

    // When only this unit keeps the piece from sinking a row, the piece takes its place.
    bool GiveWayTo(TWizardPiece& piece);

private:
    std::shared_ptr<TSmartUnitClass> OwnerClass_;
    TCellValue ImageIndex_;
    TCellValue Flags_;
    TCell Cell_;
    bool Freed_ = false;
};

}  // namespace core
