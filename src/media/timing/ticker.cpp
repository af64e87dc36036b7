/*
 * Every change of handler or interval, and every real change of the enabled state, ends in Update,
 * which replaces the schedule entry and so begins a new beat.
 */
#include "media/timing/ticker.h"

#include <utility>

namespace media {

void TTicker::SetEnabled(bool enabled) {
    if (enabled != Enabled_) {
        Enabled_ = enabled;
        Update();
    }
}

void TTicker::SetOnTimer(std::function<void()> handler) {
    // An empty function is stored as a null pointer, so Update and Tick need to test only the
    // pointer.
    OnTimer_ = handler ? std::make_shared<std::function<void()>>(std::move(handler)) : nullptr;
    Update();
}

void TTicker::Restart(int interval) {
    Interval_ = interval;
    Update();
}

void TTicker::Update() {
    Running_.reset();
    if (Enabled_ && OnTimer_ && Interval_ != 0) {
        Running_ = Schedule_.Start(Interval_, Beat_, [this] { Tick(); });
    }
}

void TTicker::Tick() const {
    // The copy keeps the handler alive should it destroy this ticker.
    if (const auto handler = OnTimer_; handler && Enabled_) {
        (*handler)();
    }
}

}  // namespace media
