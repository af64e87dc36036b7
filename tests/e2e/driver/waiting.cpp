/*
 * Polls a condition every 5 ms against a steady clock, and Await turns a timeout into an error.
 */
#include "tests/e2e/driver/waiting.h"

#include <thread>

#include "platform/errors.h"

namespace tests {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so it runs at least once, even with a limit of
    // zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Await(const std::string& what, const std::function<bool()>& condition) {
    if (!Eventually(condition)) {
        throw platform::EError("Waited in vain for " + what);
    }
}

}  // namespace tests
