#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/geometry.h"

namespace tests {

// A part of the screen as it was at one moment.
struct TPicture {
    platform::TSize Size;
    std::vector<uint32_t> Pixels;  // 0x00RRGGBB, row by row from the top

    uint32_t At(platform::TPoint point) const { return Pixels.at(point.Y * Size.Width + point.X); }

    // In the format that the extension names, such as ".png".
    void Save(const std::filesystem::path& file) const;

    friend bool operator==(const TPicture&, const TPicture&) = default;
};

}  // namespace tests
