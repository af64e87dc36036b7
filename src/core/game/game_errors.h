#pragma once

#include <cstdint>
#include <string>

#include "platform/errors.h"

namespace core {

struct EGameError : platform::EError {
    using EError::EError;
};

// A mode was not entered, and the user needs no further word about it.
struct ESetModeCanceled : platform::EError {
    ESetModeCanceled() : EError("") {}
};

enum class TNetworkErrorCode : uint8_t {
    Cancelled,       // also: the session could not be opened, or has another version
    Failed,          // also: the user would not change skill
    NoLocalPlayer,   // the transport did not create it
    OutOfStep,       // a peer's stream skipped a tick
    NotJoinable,     // the battle has begun
    MissingLibrary,  // the transport cannot be used
    SomeoneOut,      // a peer left during the start synchronisation
};

struct EGravokNetworkError : platform::EError {
    EGravokNetworkError(TNetworkErrorCode code, const std::string& message)
        : EError(message), Code(code) {}

    TNetworkErrorCode Code;
};

}  // namespace core
