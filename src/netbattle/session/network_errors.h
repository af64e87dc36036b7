/*
 * Gives the failures of a network session their own types, so that callers can tell them apart.
 */
#pragma once

#include "platform/errors.h"

namespace netbattle {

struct EBadNetworkLibrary : platform::EError {
    EBadNetworkLibrary() : EError("Bad or missing network library") {}
};

// The one error after which TSessionOrganizer may open the transport again.
struct EConnectionError : platform::EError {
    EConnectionError() : EError("Cannot start network game") {}
};

struct ECannotCreatePlayer : platform::EError {
    ECannotCreatePlayer() : EError("Cannot create player") {}
};

// Takes its text from the thrower.
struct ERemoteDataError : platform::EError {
    using EError::EError;
};

struct ESendError : platform::EError {
    ESendError() : EError("Error sending data") {}
};

}  // namespace netbattle
