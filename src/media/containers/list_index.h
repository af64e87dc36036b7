#pragma once

#include <cstddef>
#include <string>

#include "platform/errors.h"

namespace media {

// `index` as a position in a list of `count` items; raises EListError when it is none.
inline size_t CheckedIndex(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) {
        throw platform::EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return static_cast<size_t>(index);
}

}  // namespace media
