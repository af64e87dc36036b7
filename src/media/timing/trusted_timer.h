#pragma once

#include "media/timing/ticker.h"
#include "platform/errors.h"
#include "platform/main_thread.h"

namespace media {

struct ETimerError : platform::EError {
    using EError::EError;
};

enum class TPacing {
    StandAlone,  // tick, sleep, tick: the first at once, and the main thread's delay adds up
    Multimedia,  // by a multimedia timer: beats that pass during a tick count as one
};

// A ticker whose own thread hands each tick to the main thread and waits until it has run.
class TTrustedEnhTimer final : public TTicker {
public:
    TTrustedEnhTimer(platform::TMainThread& mainThread, TPacing pacing);
    ~TTrustedEnhTimer() override;

    void SetInterval(int milliseconds) override;

private:
    class TTimerThread;

    void Update() override;

    platform::TMainThread& MainThread_;
    TPacing Pacing_;
    std::unique_ptr<TTimerThread> Thread_;
};

}  // namespace media
