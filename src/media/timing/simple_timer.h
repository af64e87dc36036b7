#pragma once

#include "media/timing/ticker.h"
#include "platform/timers.h"

namespace media {

// A ticker on the message loop, whose interval is a multiple of 55 ms.
class TSimpleTimer final : public TTicker {
public:
    explicit TSimpleTimer(platform::TWindowTimers& timers) : Timers_(timers) {}

    void SetInterval(int milliseconds) override;

private:
    void Update() override;

    platform::TWindowTimers& Timers_;
    std::unique_ptr<platform::TTimerHandle> Running_;
};

}  // namespace media
