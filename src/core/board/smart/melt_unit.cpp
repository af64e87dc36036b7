/*
 * Stands in for a cell's former content, whose value it keeps in Covered_, and draws, moves and
 * frees a smart unit found there along with itself. Melts can lie on one another, each holding the
 * value of the next one down, so withdrawing one may mean unlinking it from the middle of a chain.
 */
#include "core/board/smart/melt_unit.h"

#include <utility>

#include "core/board/arena.h"

namespace core {

TSmartUnit* TMeltSmartUnit::CoveredUnit() const {
    return Arena().SmartUnits().Find(Covered_);
}

void TMeltSmartUnit::Animate() {
    // Ticks before the melting starts leave the frame at 0.
    if (Melting()) {
        TSmartAnimatedUnit::Animate();
    }
}

void TMeltSmartUnit::SetPosition(TCell cell) {
    TSmartAnimatedUnit::SetPosition(cell);
    if (TSmartUnit* covered = CoveredUnit()) {
        covered->SetPosition(cell);
    }
}

void TMeltSmartUnit::Free() {
    Arena().SmartUnits().Free(std::exchange(Covered_, 0));
    TSmartAnimatedUnit::Free();
}

void TMeltSmartUnit::Withdraw() {
    if (Melting()) {
        Remove();
        return;
    }
    // Another melt may have covered this one meanwhile; then that one inherits what lay beneath.
    TSmartUnitList& units = Arena().SmartUnits();
    TMeltSmartUnit* cover = nullptr;
    TCellValue value = Arena().GetCell(Cell());
    // Walks down from the cell's value to this unit; whatever lies above it must be a melt, as the
    // cast relies on that. If C covers B and B covers 5, withdrawing B leaves C in the cell with 5
    // beneath.
    while (units.Find(value) != this) {
        cover = static_cast<TMeltSmartUnit*>(units.Find(value));
        value = cover->Covered_;
    }
    // Cleared before this unit is freed, or Free would take the restored content with it.
    const TCellValue covered = std::exchange(Covered_, 0);
    if (cover != nullptr) {
        cover->Covered_ = covered;
        Arena().View().InvalidateCell(Cell());
    } else {
        Arena().SetCell(Cell(), covered);
    }
    units.Free(value);
}

void TMeltSmartUnit::Draw(platform::TPoint at, const platform::TRect& clip,
                          media::TSpeedBitmap& dest) const {
    // With 2 blend frames, frame 0 shows only the old content, frame 1 both, and later frames only
    // the melt.
    if (!Melting() || Frame() < BlendFrames_) {
        Arena().UnitOf(Covered_).Draw(at, clip, dest);
    }
    if (Frame() > 0) {
        TSmartAnimatedUnit::Draw(at, clip, dest);
    }
}

void TMeltSmartUnit::StartMelting(TCellValue meltImage, int blendFrames) {
    MeltImage_ = meltImage;
    BlendFrames_ = blendFrames;
}

}  // namespace core
