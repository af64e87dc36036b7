#include "platform/timers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {
namespace {

using std::chrono::steady_clock;

void RunPeriodically(const std::stop_token& stop, std::chrono::milliseconds period,
                     const std::function<void()>& tick) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any wake;
    auto due = steady_clock::now() + period;
    while (!wake.wait_until(lock, stop, due, [&] { return stop.stop_requested(); })) {
        tick();
        // Keeps to its beat, but does not make up for beats that a slow tick has missed.
        due = std::max(due + period, steady_clock::now());
    }
}

class TMultimediaTimer final : public TTimerHandle {
public:
    TMultimediaTimer(int milliseconds, std::function<void()> tick)
        : Thread_(RunPeriodically, std::chrono::milliseconds(milliseconds), std::move(tick)) {}

private:
    std::jthread Thread_;
};

}  // namespace

std::unique_ptr<TTimerHandle> StartMultimediaTimer(int milliseconds, std::function<void()> tick) {
    try {
        return std::make_unique<TMultimediaTimer>(milliseconds, std::move(tick));
    } catch (const std::system_error&) {
        return nullptr;
    }
}

}  // namespace platform
