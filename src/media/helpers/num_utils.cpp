/*
 * Works out shift counts from channel masks, and a greatest common divisor, asserting the
 * arguments first.
 */
#include "media/helpers/num_utils.h"

#include <bit>
#include <numeric>

#include "platform/errors.h"

namespace media {
namespace {

constexpr std::string_view kUnit = "NumUtils";

}  // namespace

int RightShiftCount(uint32_t mask) {
    platform::Assert(mask != 0, "Invalid number in NumUtils.RightShiftCount", kUnit);
    return std::countr_zero(mask);
}

// For mask 0x7E0 the right shift is 5 and, with six bits set, the left shift is 2. More than eight
// set bits would make the count negative.
int LeftShiftCount(uint32_t mask) {
    platform::Assert(mask != 0, "Invalid number in NumUtils.LeftShiftCount", kUnit);
    return 8 - std::popcount(mask);
}

int mcd(int a, int b) {
    platform::Assert(a >= 1 && b >= 1, "Bad parameter in NumUtils.mcd", kUnit);
    return std::gcd(a, b);
}

}  // namespace media
