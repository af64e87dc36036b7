#pragma once

#include <memory>

#include "media/timing/ticker.h"
#include "platform/timers.h"

namespace media {

// Where game logic gets its timers: all of them entries of one schedule, which a test may drive.
class TTickerFactory {
public:
    virtual ~TTickerFactory() = default;

    virtual platform::TSchedule& Schedule() = 0;

    // For a scheduler, or a period that is not rounded.
    platform::TWindowTimers& WindowTimers() { return Schedule(); }

    std::unique_ptr<TTicker> MakeSimpleTimer();
    std::unique_ptr<TTicker> MakeEnhancedTimer();

    // A stand-alone TTrustedEnhTimer.
    std::unique_ptr<TTicker> MakeTrustedTimer();
};

class TSystemTickers final : public TTickerFactory {
public:
    explicit TSystemTickers(platform::TSchedule& schedule) : Schedule_(schedule) {}

    platform::TSchedule& Schedule() override { return Schedule_; }

private:
    platform::TSchedule& Schedule_;
};

}  // namespace media
