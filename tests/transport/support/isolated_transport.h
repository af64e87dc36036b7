#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/file_descriptor.h"

namespace tests {

// Gives a folder a copy of Wirlo.dll and a settings.ini with UDP ports that no other test uses
// while this object lives. Whoever loads that copy finds only the sessions of this test.
class TIsolatedTransport {
public:
    // `moreSettings` is appended to the file, inside its [Network] section.
    explicit TIsolatedTransport(const std::filesystem::path& folder,
                                std::string_view moreSettings = "");

    // Does the same for another folder, on the same ports.
    void Install(const std::filesystem::path& folder, std::string_view moreSettings = "") const;

    uint16_t FirstPort() const { return FirstPort_; }

    static constexpr int kPortCount = 16;

private:
    platform::TFileDescriptor Reservation_;
    uint16_t FirstPort_ = 0;
};

}  // namespace tests
