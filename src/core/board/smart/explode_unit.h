#pragma once

#include "core/board/smart/animated_unit.h"

namespace core {

enum class TExplodePhase { Fuse, Exploding, Exploded };

// Cells that show an explosion and then leave holes.
class TExplodeClass : public TSmartAnimatedUnitClass {
public:
    // `explodeImage` is the unit that its cells look like while they explode.
    TExplodeClass(TArena& arena, TCellValue explodeImage)
        : TSmartAnimatedUnitClass(arena), ExplodeImage_(explodeImage) {}

    TExplodePhase Phase() const { return Phase_; }
    bool Exploding() const { return Phase_ == TExplodePhase::Exploding; }
    TCellValue ExplodeImage() const { return ExplodeImage_; }

    // Lights the fuse. Its frames are spread evenly over the ticks.
    void SetFuse(int ticks, int countdownFrames);

    virtual void Explode();
    void Execute() override;

    // Called by a unit whose explosion has been shown.
    void ExplodeDone(TSmartUnit& unit);

protected:
    void Activate() override;
    void Deactivate() override;

private:
    void BurnFuse();

    TCellValue ExplodeImage_;
    TExplodePhase Phase_ = TExplodePhase::Fuse;
    int FuseTicks_ = 0;
    int Ticks_ = 0;
    int FramesLeft_ = 0;
};

// While it explodes it keeps its row, and a piece that comes down on it falls through.
class TExplodeUnit : public TSmartAnimatedUnit {
public:
    TExplodeUnit(TExplodeClass& ownerClass, TCellValue imageIndex, TCellValue vetoes)
        : TSmartAnimatedUnit(ownerClass, imageIndex, vetoes), Class_(ownerClass) {}

    bool Exploding() const { return Class_.Exploding(); }

    bool CanRemoveRow(int row) override;
    bool CanLand(TWizardPiece& piece) override;
    bool CanDrop(TWizardPiece& piece) override;

protected:
    TCellValue GetImageIndex() const override;
    void AnimationEnd() override;

private:
    bool LetThrough(TWizardPiece& piece, TCell anchor);

    TExplodeClass& Class_;
};

}  // namespace core
