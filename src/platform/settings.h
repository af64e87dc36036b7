#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The contents of settings.ini, where each value is explained.
struct TSettings {
    std::string SessionPassword = "Join quickly";
    uint16_t FirstPort = 47640;
    int PortCount = 16;
    std::vector<std::string> FurtherHosts;
    std::string SiteRootUrl = "http://127.0.0.1:47680/";  // always ends with a slash
    std::string LobbyHost = "127.0.0.1:47680";
    std::string DefaultHostAddress = "127.0.0.1";

    friend bool operator==(const TSettings&, const TSettings&) = default;
};

// Reads settings.ini of the folder. Whatever is missing or unusable keeps its default.
TSettings LoadSettings(const std::filesystem::path& folder);

// The same for the text of such a file.
TSettings ReadSettings(std::string_view text);

}  // namespace platform
