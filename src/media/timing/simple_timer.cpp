/*
 * Rounds a new interval to the 55 ms grain and restarts the ticker with it.
 */
#include "media/timing/simple_timer.h"

#include <algorithm>
#include <limits>

#include "media/helpers/num_utils.h"

namespace media {
namespace {

constexpr int kGrain = 55;

}  // namespace

void TSimpleTimer::SetInterval(int milliseconds) {
    if (milliseconds != Interval()) {
        // Clamping in 64 bits comes before the cast, so a value rounded past the int range cannot
        // overflow; a request of 0 becomes 55.
        Restart(static_cast<int>(std::clamp<int64_t>(RoundToMultiple(milliseconds, kGrain), kGrain,
                                                     std::numeric_limits<int>::max())));
    }
}

}  // namespace media
