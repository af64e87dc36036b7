#pragma once

#include "platform/errors.h"

namespace platform {

// For a value read from a file or a peer: one that cannot be right fails like any other bad read.
inline void RequireValid(bool valid) {
    if (!valid) {
        throw EReadError();
    }
}

}  // namespace platform
