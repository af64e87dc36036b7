#pragma once

#include "media/timing/ticker.h"

namespace media {

enum class TPacing {
    StandAlone,  // tick, wait, tick: the first at once, and a late tick delays the next
    Multimedia,  // on a steady beat: the first one interval after the start
};

// A ticker for the boards and the key repeats, which sets its own pace.
class TTrustedEnhTimer final : public TTicker {
public:
    TTrustedEnhTimer(platform::TSchedule& schedule, TPacing pacing)
        : TTicker(schedule, pacing == TPacing::StandAlone ? platform::TBeat::AfterTick
                                                          : platform::TBeat::Steady) {}

    void SetInterval(int milliseconds) override;
};

}  // namespace media
