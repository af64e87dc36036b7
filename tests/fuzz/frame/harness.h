#pragma once

#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/errors.h"

namespace fuzz {

// Each harness defines these two. The seeds are sound inputs, from which the fuzzer sets out. An
// exception that leaves Run is a finding.
std::vector<platform::TBytes> Seeds();
void Run(platform::TByteView input);

// Ends the program when the condition fails. Unlike an exception, nothing can swallow that.
void Require(bool condition, std::string_view rule);

// False when `read` refuses its input in the way that it may: with a TRefusal.
template <typename TRefusal = platform::EReadError, typename TRead>
bool Accepts(const TRead& read) {
    try {
        read();
        return true;
    } catch (const TRefusal&) {
        return false;
    }
}

}  // namespace fuzz
