#pragma once

#include "media/timing/ticker.h"

namespace media {

// A ticker accurate to the millisecond, whose first tick comes one interval after its start.
class TEnhancedTimer final : public TTicker {
public:
    explicit TEnhancedTimer(platform::TSchedule& schedule)
        : TTicker(schedule, platform::TBeat::Steady) {}

    void SetInterval(int milliseconds) override;
};

}  // namespace media
