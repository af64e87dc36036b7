/*
 * Takes a group of cells from a burning fuse through an explosion to their removal. Ticks go to
 * BurnFuse until Explode changes the phase, and after that to the explosion's frames; each unit
 * then reports its last frame to ExplodeDone.
 */
#include "core/board/smart/explode_unit.h"

#include <algorithm>

#include "core/board/arena.h"
#include "core/board/wizard_piece.h"

namespace core {
namespace {

constexpr TBoardSound kExplosionSound{wiExplode, 1};

}  // namespace

void TExplodeClass::SetFuse(int ticks, int countdownFrames) {
    FuseTicks_ = ticks;
    FramesLeft_ = countdownFrames;
    SetEnabled(true);
}

void TExplodeClass::Explode() {
    Phase_ = TExplodePhase::Exploding;
    SetEnabled(true);
    // The new phase changes the units' picture, so their frames start again from 0.
    RestartAll();
    Arena().Effects().PlaySound(kExplosionSound);
}

void TExplodeClass::Execute() {
    if (Exploding()) {
        TSmartAnimatedUnitClass::Execute();
    } else {
        BurnFuse();
    }
}

void TExplodeClass::ExplodeDone(TSmartUnit& unit) {
    unit.Remove();
    // Remove has already taken the unit out of the class, so the last one finds a count of 0.
    if (Count() == 0) {
        Phase_ = TExplodePhase::Exploded;
        Arena().Effects().StopSound(kExplosionSound);
    }
}

void TExplodeClass::Activate() {
    if (Exploding()) {
        Arena().Effects().PlaySound(kExplosionSound);
    }
}

void TExplodeClass::Deactivate() {
    if (Exploding()) {
        Arena().Effects().StopSound(kExplosionSound);
    }
}

void TExplodeClass::BurnFuse() {
    ++Ticks_;
    // With 10 ticks and 2 frames, the frames advance on ticks 3 and 6 and the explosion starts on
    // tick 10. The lower limit of 1 prevents a division by zero when few ticks are left.
    if (FramesLeft_ > 0 && Ticks_ % std::max(1, (FuseTicks_ - Ticks_ - 1) / FramesLeft_) == 0) {
        --FramesLeft_;
        TSmartAnimatedUnitClass::Execute();
    }
    if (Ticks_ >= FuseTicks_) {
        Explode();
        // Explode only marks the cells at their first frame, so they are redrawn here without
        // waiting for the next tick.
        Arena().View().RedrawChanges();
    }
}

bool TExplodeUnit::CanRemoveRow(int row) {
    return !Exploding() || row != Cell().Row;
}

bool TExplodeUnit::CanLand(TWizardPiece& piece) {
    return !LetThrough(piece, piece.Cell());
}

bool TExplodeUnit::CanDrop(TWizardPiece& piece) {
    // A hard drop is judged by where the piece would come to rest, not by where it is now.
    return !LetThrough(piece, piece.LandingCell());
}

TCellValue TExplodeUnit::GetImageIndex() const {
    return Exploding() ? Class_.ExplodeImage() : TSmartAnimatedUnit::GetImageIndex();
}

void TExplodeUnit::AnimationEnd() {
    // During the fuse the countdown's end means nothing, and the animation simply starts over.
    if (Exploding()) {
        Class_.ExplodeDone(*this);
    }
}

// True when the piece, at rest on `anchor`, would touch this explosion, and has been landed.
bool TExplodeUnit::LetThrough(TWizardPiece& piece, TCell anchor) {
    if (!Exploding() || !WouldCarry(piece, anchor)) {
        return false;
    }
    // Every cell of the class goes, not just the one touched. This must come before LandingCell is
    // asked, so that the piece falls into the holes.
    Class_.RemoveAll();
    piece.SetCellPos(piece.LandingCell());
    Arena().Land(piece);
    return true;
}

}  // namespace core
