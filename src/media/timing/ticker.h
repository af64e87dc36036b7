#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace media {

// Calls its handler on the main thread every Interval milliseconds, while it is enabled and has
// one. A ticker may be stopped or destroyed inside its own tick; no later tick reaches it.
class TTicker {
public:
    TTicker() = default;
    TTicker(const TTicker&) = delete;
    TTicker& operator=(const TTicker&) = delete;
    virtual ~TTicker() = default;

    bool Enabled() const { return Enabled_; }
    int Interval() const { return Interval_; }
    int Resolution() const { return Resolution_; }

    void SetEnabled(bool enabled);
    void SetOnTimer(std::function<void()> handler);
    virtual void SetInterval(int milliseconds) = 0;

    // How late a tick may be. This platform's timers are as punctual as they can be whatever it is.
    void SetResolution(int milliseconds) { Resolution_ = milliseconds; }

    // Whether ticks queue up while the main thread is busy, instead of waiting for it one at a
    // time.
    void SetPostMessages(bool post) { PostMessages_ = post; }

protected:
    // Stops what runs, then starts afresh if ShouldRun.
    virtual void Update() = 0;

    bool ShouldRun() const { return Enabled_ && OnTimer_ && Interval_ != 0; }
    bool PostMessages() const { return PostMessages_; }
    void Restart(int interval);
    void Tick() const;

private:
    std::shared_ptr<const std::function<void()>> OnTimer_;
    int Interval_ = 1;
    int Resolution_ = 55;
    bool Enabled_ = false;
    std::atomic<bool> PostMessages_ = false;
};

}  // namespace media
