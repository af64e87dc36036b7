#pragma once

#include <functional>
#include <string>

namespace tests {

// The message of the TError that the action raises, or "nothing raised".
template <typename TError>
std::string Raised(const std::function<void()>& action) {
    try {
        action();
    } catch (const TError& error) {
        return error.what();
    }
    return "nothing raised";
}

}  // namespace tests
