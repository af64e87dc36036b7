#pragma once

#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace tests {

// The profile's file format, step by step, around any settings stream.
platform::TBytes Seal(int32_t version, platform::TByteView settings, const std::string& password,
                      int32_t money = 0, int32_t score = 0);

}  // namespace tests
