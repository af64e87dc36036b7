#pragma once

#include <cstdint>

namespace media {

// In every mode but Solid, index 0 leaves the destination as it is.
enum class TDrawMode : uint8_t {
    Plain = 0,
    Solid = 1,
    Glassed = 2,  // mixed with what lies beneath
    Shaded = 3,   // only the picture's shadow
};

}  // namespace media
