#pragma once

#include <functional>
#include <memory>

namespace platform {

// A running periodic timer. Destroying it stops it.
class TTimerHandle {
public:
    virtual ~TTimerHandle() = default;
};

// Timers of the message loop. Ticks run on the main thread, and what they raise goes to the
// application's exception hook. A handle may be destroyed inside its own tick.
class TWindowTimers {
public:
    virtual ~TWindowTimers() = default;

    // Null when the system has no timer left.
    [[nodiscard]] virtual std::unique_ptr<TTimerHandle> StartWindowTimer(
        int milliseconds, std::function<void()> tick) = 0;
};

// The shortest period of a multimedia timer, in milliseconds.
constexpr int kMinTimerPeriod = 1;

// A precise timer whose ticks run on a thread of its own. Destroying the handle waits for a
// running tick. Null when the system has no thread left.
[[nodiscard]] std::unique_ptr<TTimerHandle> StartMultimediaTimer(int milliseconds,
                                                                 std::function<void()> tick);

}  // namespace platform
