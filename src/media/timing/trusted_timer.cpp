/*
 * Restarts the beat on every call, even for an unchanged interval.
 */
#include "media/timing/trusted_timer.h"

#include <algorithm>

namespace media {

void TTrustedEnhTimer::SetInterval(int milliseconds) {
    Restart(std::max(platform::kMinTimerPeriod, milliseconds));
}

}  // namespace media
