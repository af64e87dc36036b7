#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The base of every failure that the game raises itself. A layer adds its own like this:
//     struct ESendError : platform::EError { using EError::EError; };
struct EError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct EListError : EError {
    using EError::EError;
};

struct EInvalidCast : EError {
    EInvalidCast() : EError("Invalid class typecast") {}
};

struct EOutOfResources : EError {
    using EError::EError;
};

struct EResourceNotFound : EError {
    explicit EResourceNotFound(std::string_view name);
};

struct EFileError : EError {
    using EError::EError;
};

struct EReadError : EError {
    EReadError() : EError("Stream read error") {}
};

struct EWriteError : EError {
    EWriteError() : EError("Stream write error") {}
};

struct EAssertionFailed : EError {
    EAssertionFailed(std::string_view message, std::string_view unit, unsigned line);
};

// A consistency check that stays on in every build. `unit` is the source name that its text shows.
inline void Assert(bool condition, std::string_view message, std::string_view unit,
                   unsigned line = __builtin_LINE()) {
    if (!condition) [[unlikely]] {
        throw EAssertionFailed(message, unit, line);
    }
}

}  // namespace platform
