#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace tests {

// Generous, because a sanitized program on a busy machine is slow; a passing test never waits it
// out.
constexpr std::chrono::seconds kPatience{90};

// Polls until `condition` holds or the time is up, and tells which.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = kPatience);

// The same for a step without which the test cannot go on: raises platform::EError naming `what`.
void Await(const std::string& what, const std::function<bool()>& condition);

}  // namespace tests
