#pragma once

#include <memory>

#include "media/timing/ticker.h"
#include "platform/main_thread.h"
#include "platform/timers.h"

namespace media {

// Where game logic gets its timers, so that a test can supply the time.
class TTickerFactory {
public:
    virtual ~TTickerFactory() = default;

    // For a scheduler, or a period that is not rounded.
    virtual platform::TWindowTimers& WindowTimers() = 0;

    // A TSimpleTimer.
    std::unique_ptr<TTicker> MakeSimpleTimer();

    // A TEnhancedTimer, or what behaves like one.
    virtual std::unique_ptr<TTicker> MakeEnhancedTimer() = 0;

    // A stand-alone TTrustedEnhTimer, or what behaves like one.
    virtual std::unique_ptr<TTicker> MakeTrustedTimer() = 0;
};

class TSystemTickers final : public TTickerFactory {
public:
    TSystemTickers(platform::TMainThread& mainThread, platform::TWindowTimers& timers)
        : MainThread_(mainThread), Timers_(timers) {}

    platform::TWindowTimers& WindowTimers() override { return Timers_; }
    std::unique_ptr<TTicker> MakeEnhancedTimer() override;
    std::unique_ptr<TTicker> MakeTrustedTimer() override;

private:
    platform::TMainThread& MainThread_;
    platform::TWindowTimers& Timers_;
};

}  // namespace media
