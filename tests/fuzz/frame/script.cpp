/*
 * Stores each step as an action byte, an argument byte, its data and a closing mark.
 */
#include "tests/fuzz/frame/script.h"

#include <algorithm>
#include <string_view>

namespace fuzz {
namespace {

constexpr std::string_view kMark = "<|>";

}  // namespace

// Data that contains the mark itself is read back as more than one piece.
platform::TBytes WriteScript(const TScript& script) {
    platform::TByteWriter input;
    for (const TStep& step : script) {
        input.WriteU8(step.Action);
        input.WriteU8(step.Argument);
        input.WriteBytes(step.Data);
        input.WriteBytes(platform::AsBytes(kMark));
    }
    return input.Take();
}

TScript ReadScript(platform::TByteView input) {
    TScript script;
    while (!input.empty()) {
        // Without a further mark, find gives npos and the rest is the last step.
        const size_t size = std::min(platform::AsText(input).find(kMark), input.size());
        // Shorter pieces lack an action or argument and are skipped.
        if (size >= 2) {
            script.push_back({input[0], input[1], {input.begin() + 2, input.begin() + size}});
        }
        input = input.subspan(std::min(size + kMark.size(), input.size()));
    }
    return script;
}

}  // namespace fuzz
