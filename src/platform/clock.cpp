/*
 * Takes the tick count from the steady clock, which setting the system time does not move, and the
 * time of day from the system clock.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {

template <typename TSource>
std::chrono::milliseconds Now() {
    return std::chrono::floor<std::chrono::milliseconds>(TSource::now().time_since_epoch());
}

}  // namespace

TTickCount TSystemClock::TickCount() const {
    // The cast keeps the low 32 bits, so the count repeats after 2^32 ms, about 49.7 days.
    return static_cast<TTickCount>(Now<std::chrono::steady_clock>().count());
}

int32_t TSystemClock::TimeOfDay() const {
    return static_cast<int32_t>((Now<std::chrono::system_clock>() % std::chrono::days(1)).count());
}

}  // namespace platform
