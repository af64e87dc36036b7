#include "media/timing/enhanced_timer.h"

#include <algorithm>

namespace media {

void TEnhancedTimer::SetInterval(int milliseconds) {
    if (milliseconds != Interval()) {
        Restart(std::max(platform::kMinTimerPeriod, milliseconds));
    }
}

void TEnhancedTimer::Update() {
    Stop();
    if (!ShouldRun()) {
        return;
    }
    platform::TMailbox* mailbox = &Mailbox_.emplace(MainThread_);
    Running_ = platform::StartMultimediaTimer(Interval(), [this, mailbox] {
        const auto tick = [this] { Tick(); };
        if (PostMessages()) {
            mailbox->Post(tick);
        } else {
            mailbox->Synchronize(tick);
        }
    });
}

void TEnhancedTimer::Stop() {
    // The timer's thread may be waiting for this one.
    if (Mailbox_) {
        Mailbox_->Close();
    }
    Running_.reset();
}

}  // namespace media
