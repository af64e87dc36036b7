#pragma once

#include <span>
#include <string_view>

#include "platform/text.h"

namespace transport {

// Always terminates; a text that is too long is cut between characters.
inline void CopyToBuffer(std::string_view text, std::span<char> buffer) {
    const std::string_view fitting = platform::CutToBytes(text, buffer.size() - 1);
    buffer[fitting.copy(buffer.data(), fitting.size())] = '\0';
}

}  // namespace transport
