#pragma once

#include <cstdint>
#include <vector>

#include "platform/bytes.h"

// An input that holds a conversation. Its steps are parted by a mark rather than counted, so that
// the fuzzer can lengthen, repeat and splice them without breaking those that follow.
namespace fuzz {

// What the action and its argument mean is up to the harness.
struct TStep {
    uint8_t Action = 0;
    uint8_t Argument = 0;
    platform::TBytes Data;
};

using TScript = std::vector<TStep>;

platform::TBytes WriteScript(const TScript& script);

// Any bytes are a script.
TScript ReadScript(platform::TByteView input);

}  // namespace fuzz
