#pragma once

#include <functional>
#include <memory>

#include "platform/timers.h"

namespace media {

// Calls its handler on the main thread every Interval milliseconds, while it is enabled and has
// one; an entry of the main thread's schedule while it runs. A ticker may be stopped or destroyed
// inside its own tick; no later tick reaches it.
class TTicker {
public:
    TTicker(const TTicker&) = delete;
    TTicker& operator=(const TTicker&) = delete;
    virtual ~TTicker() = default;

    bool Enabled() const { return Enabled_; }
    int Interval() const { return Interval_; }

    void SetEnabled(bool enabled);
    void SetOnTimer(std::function<void()> handler);
    virtual void SetInterval(int milliseconds) = 0;

    // How late a tick may be, and whether ticks are posted to the main thread or sent. Every tick
    // runs on the main thread's clock as punctually as it can, so neither changes anything.
    void SetResolution(int /*milliseconds*/) {}
    void SetPostMessages(bool /*post*/) {}

protected:
    TTicker(platform::TSchedule& schedule, platform::TBeat beat)
        : Schedule_(schedule), Beat_(beat) {}

    void Restart(int interval);

private:
    // Stops what runs, then starts afresh while it is enabled, has a handler and an interval.
    void Update();
    void Tick() const;

    platform::TSchedule& Schedule_;
    platform::TBeat Beat_;
    std::shared_ptr<const std::function<void()>> OnTimer_;
    std::unique_ptr<platform::TTimerHandle> Running_;
    int Interval_ = 1;
    bool Enabled_ = false;
};

}  // namespace media
