/*
 * Steps the frames of a class's units once per tick. Changing a frame only marks the cell, and
 * Execute redraws the marked cells together at the end.
 */
#include "core/board/smart/animated_unit.h"

#include <algorithm>

#include "core/board/arena.h"

namespace core {

void TSmartAnimatedUnitClass::Execute() {
    auto units = Units<TSmartAnimatedUnit>();
    std::ranges::reverse(units);
    for (TSmartAnimatedUnit* unit : units) {
        // An earlier unit's Animate may have freed this one, whose object still exists until the
        // next tick.
        if (!unit->IsFreed()) {
            unit->Animate();
        }
    }
    Arena().View().RedrawChanges();
}

void TSmartAnimatedUnitClass::RestartAll() {
    for (TSmartAnimatedUnit* unit : Units<TSmartAnimatedUnit>()) {
        unit->Restart();
    }
}

// With three frames, calls show 1, 2 and then 0 again, and the third also ends the animation.
// Restart comes first because AnimationEnd may remove the unit.
void TSmartAnimatedUnit::Animate() {
    if (Frame_ + 1 < FrameCount()) {
        ShowFrame(Frame_ + 1);
        FrameAdvanced();
    } else {
        Restart();
        AnimationEnd();
    }
}

void TSmartAnimatedUnit::Draw(platform::TPoint at, const platform::TRect& clip,
                              media::TSpeedBitmap& dest) const {
    DrawFrame(at, Frame_, clip, dest);
}

void TSmartAnimatedUnit::ShowFrame(int frame) {
    Frame_ = frame;
    Arena().View().InvalidateCell(Cell());
}

}  // namespace core
