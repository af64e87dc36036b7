#pragma once

#include "media/timing/ticker.h"

namespace media {

// A ticker on the message loop, whose interval is a multiple of 55 ms.
class TSimpleTimer final : public TTicker {
public:
    explicit TSimpleTimer(platform::TSchedule& schedule)
        : TTicker(schedule, platform::TBeat::Steady) {}

    void SetInterval(int milliseconds) override;
};

}  // namespace media
