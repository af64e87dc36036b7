/*
 * Wraps a one-shot timer descriptor: Set arms it relative to now, and Wait blocks in a read until
 * it expires.
 */
#include "platform/system/alarm.h"

#include <sys/timerfd.h>

#include <cerrno>
#include <cstdint>

#include "platform/errors.h"

namespace platform {

TAlarm::TAlarm() : Timer_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC)) {
    if (!Timer_.IsOpen()) {
        throw EOutOfResources("Ther's no timers avilables");
    }
}

void TAlarm::Set(int milliseconds) const {
    // The added nanosecond is for 0, which would mean never.
    const itimerspec time{
        .it_value{.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000L + 1}};
    timerfd_settime(Timer_.Number(), 0, &time, nullptr);
}

void TAlarm::Wait() const {
    uint64_t expirations = 0;
    // A signal handler may interrupt the read, which then starts again. A successful read also
    // clears the expiry.
    while (read(Timer_.Number(), &expirations, sizeof expirations) < 0 && errno == EINTR) {
    }
}

}  // namespace platform
