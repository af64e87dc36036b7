#pragma once

#include <optional>

#include "media/timing/ticker.h"
#include "platform/mailbox.h"
#include "platform/timers.h"

namespace media {

// A ticker on a multimedia timer, accurate to the millisecond.
class TEnhancedTimer final : public TTicker {
public:
    explicit TEnhancedTimer(platform::TMainThread& mainThread) : MainThread_(mainThread) {}
    ~TEnhancedTimer() override { Stop(); }

    void SetInterval(int milliseconds) override;

private:
    void Update() override;
    void Stop();

    platform::TMainThread& MainThread_;
    std::optional<platform::TMailbox> Mailbox_;
    std::unique_ptr<platform::TTimerHandle> Running_;
};

}  // namespace media
