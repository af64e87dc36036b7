/*
 * Raises the period to at least kMinTimerPeriod, and leaves the running beat undisturbed when the
 * requested value is already the interval.
 */
#include "media/timing/enhanced_timer.h"

#include <algorithm>

namespace media {

void TEnhancedTimer::SetInterval(int milliseconds) {
    if (milliseconds != Interval()) {
        Restart(std::max(platform::kMinTimerPeriod, milliseconds));
    }
}

}  // namespace media
