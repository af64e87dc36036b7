/*
 * Reports a broken rule on stderr and aborts, which no exception handler can stop.
 */
#include "tests/fuzz/frame/harness.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

namespace fuzz {

void Require(bool condition, std::string_view rule) {
    if (!condition) {
        fmt::print(stderr, "Broken rule: {}\n", rule);
        std::abort();
    }
}

}  // namespace fuzz
