#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/settings/config.h"
#include "platform/bytes.h"
#include "platform/errors.h"

// A profile file is Outer(Inner(version, settings), money, score), then two checksums. The inner
// scrambling takes the password and the built-in key, the outer one the key alone, so that anybody
// can list money and score. The first checksum covers what precedes it; the second one also the
// password.
namespace shell {

constexpr std::string_view kProfileExtension = ".con";

struct EProfileDenied : platform::EError {
    EProfileDenied() : EError("Wrong password or damaged profile") {}
};

struct ELaterProfile : platform::EError {
    ELaterProfile() : EError("Profile of a later version") {}
};

struct TProfileTrailer {
    int32_t Money = 0;
    int32_t Score = 0;
};

platform::TBytes EncodeProfile(const core::TConfig2& config);

// Raises ELaterProfile, or another platform::EError for a wrong password or a damaged file.
std::unique_ptr<core::TConfig2> DecodeProfile(platform::TBytes file, std::string_view password);

// Raises a platform::EError for a damaged file.
TProfileTrailer ReadProfileTrailer(platform::TBytes file);

}  // namespace shell
