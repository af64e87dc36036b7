#pragma once

#include "core/board/smart/animated_unit.h"

namespace core {

// Covers whatever a cell held, and looks like it until it starts to melt. A covered smart unit
// lives on beneath: it moves with its cover, and the two are removed together.
class TMeltSmartUnit : public TSmartAnimatedUnit {
public:
    TMeltSmartUnit(TSmartUnitClass& ownerClass, TCellValue covered)
        : TSmartAnimatedUnit(ownerClass, covered, cfLandVeto), Covered_(covered) {}

    bool Melting() const { return MeltImage_ != 0; }

    // Null over a plain cell.
    TSmartUnit* CoveredUnit() const;

    void Animate() override;
    void SetPosition(TCell cell) override;
    void Free() override;

    // Gives the cell back what it held, unless that is melting already.
    void Withdraw() override;

    void Draw(platform::TPoint at, const platform::TRect& clip,
              media::TSpeedBitmap& dest) const override;

protected:
    // What was covered still shows beneath the first `blendFrames` frames of the animation.
    void StartMelting(TCellValue meltImage, int blendFrames);

    TCellValue GetImageIndex() const override { return Melting() ? MeltImage_ : Covered_; }
    void AnimationEnd() override { Remove(); }

private:
    TCellValue Covered_;
    TCellValue MeltImage_ = 0;
    int BlendFrames_ = 0;
};

}  // namespace core
