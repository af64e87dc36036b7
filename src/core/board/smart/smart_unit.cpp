/*
 * Gives a smart unit the looks of the plain unit named by its image index, and answers how it lies
 * in relation to a piece. Removal goes through the arena, which empties the cell; Free then marks
 * the unit and releases it from its class.
 */
#include "core/board/smart/smart_unit.h"

#include <algorithm>

#include "core/board/arena.h"
#include "core/board/wizard_piece.h"

namespace core {

// The class must already be held by a shared_ptr. Each unit shares ownership, so the class
// outlives its units.
TSmartUnit::TSmartUnit(TSmartUnitClass& ownerClass, TCellValue imageIndex, TCellValue vetoes)
    : OwnerClass_(ownerClass.shared_from_this()),
      ImageIndex_(imageIndex),
      Flags_(cfSmartUnit | vetoes) {}

const media::TFrameImage& TSmartUnit::Image() const {
    return Arena().UnitOf(GetImageIndex()).Image();
}

uint8_t TSmartUnit::Colour() const {
    return Arena().UnitOf(GetImageIndex()).Colour();
}

void TSmartUnit::Remove() {
    Arena().EmptyCell(Cell_);
}

void TSmartUnit::Free() {
    Freed_ = true;
    OwnerClass_->ReleaseUnit(*this);
}

bool TSmartUnit::WouldCarry(const TWizardPiece& piece, TCell anchor) const {
    return std::ranges::any_of(
        piece.PieceType().Offsets(piece.Rotation()),
        [&](platform::TPoint offset) { return anchor + offset == Cell_.Above(); });
}

bool TSmartUnit::GiveWayTo(TWizardPiece& piece) {
    const TCellValue value = Arena().GetCell(Cell_);
    // The cell is emptied just for the question and then restored, so that Remove still finds the
    // unit there.
    Arena().SetCell(Cell_, 0);
    const bool sinks = piece.CanFall();
    Arena().SetCell(Cell_, value);
    if (sinks) {
        Remove();
        piece.SetCellPos(piece.Cell().Below());
    }
    return sinks;
}

}  // namespace core
