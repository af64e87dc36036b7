#pragma once

#include "core/board/smart/smart_unit.h"
#include "core/board/smart/smart_unit_class.h"

namespace core {

// While it is enabled, each tick of the scheduler moves its units on by a frame. They must all be
// animated ones.
class TSmartAnimatedUnitClass : public TSmartUnitClass {
public:
    using TSmartUnitClass::TSmartUnitClass;

    void Execute() override;

protected:
    void RestartAll();
};

class TSmartAnimatedUnit : public TSmartUnit {
public:
    using TSmartUnit::TSmartUnit;

    int Frame() const { return Frame_; }
    virtual void Animate();
    void Restart() { ShowFrame(0); }

    void Draw(platform::TPoint at, const platform::TRect& clip,
              media::TSpeedBitmap& dest) const override;

protected:
    virtual void FrameAdvanced() {}

    // The last frame has been shown, and the first is back.
    virtual void AnimationEnd() {}

private:
    void ShowFrame(int frame);

    int Frame_ = 0;
};

}  // namespace core
