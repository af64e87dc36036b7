/*
 * Turns the text of settings.ini into a TSettings. LoadSettings fetches the text, and ReadSettings
 * starts from the defaults and replaces those for which it finds a usable value.
 */
#include "platform/settings.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr int kLastPort = std::numeric_limits<uint16_t>::max();
constexpr int kMaxPortCount = 64;

std::string SettingsText(const std::filesystem::path& folder) {
    // A file that cannot be read counts as an empty one, which leaves the defaults.
    try {
        const auto path = FindFile(folder, "settings.ini");
        return path ? std::string(AsText(LoadFile(*path))) : "";
    } catch (const EFileError&) {
        return "";
    }
}

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::istringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        // Blank items are dropped, so "a, ,b" gives "a" and "b".
        if (!Trim(item).empty()) {
            items.emplace_back(Trim(item));
        }
    }
    return items;
}

}  // namespace

TSettings LoadSettings(const std::filesystem::path& folder) {
    return ReadSettings(SettingsText(folder));
}

TSettings ReadSettings(std::string_view text) {
    const TIniFile file(text);
    const auto readNumber = [&](std::string_view key, int fallback, int most) {
        const int value = file.ReadInteger("Network", key, fallback);
        // A number out of range is not clamped but replaced: a PortCount of 100 gives the default
        // 16, not 64.
        return value >= 1 && value <= most ? value : fallback;
    };
    const auto readAddress = [&](std::string_view key, std::string& address) {
        if (const std::string value = file.ReadString("Lobby", key, ""); !value.empty()) {
            address = value;
        }
    };

    TSettings settings;
    settings.SessionPassword =
        file.ReadString("Network", "SessionPassword", settings.SessionPassword);
    settings.FirstPort = readNumber("FirstPort", settings.FirstPort, kLastPort);
    // Needs FirstPort to be read already, as the range must end at the last port: from 65530, 16
    // ports are cut to 65535 - 65530 + 1 = 6.
    settings.PortCount = std::min(readNumber("PortCount", settings.PortCount, kMaxPortCount),
                                  kLastPort - settings.FirstPort + 1);
    settings.FurtherHosts = SplitList(file.ReadString("Network", "FurtherHosts", ""));
    readAddress("SiteRootUrl", settings.SiteRootUrl);
    readAddress("LobbyHost", settings.LobbyHost);
    readAddress("DefaultHostAddress", settings.DefaultHostAddress);
    if (!settings.SiteRootUrl.ends_with('/')) {
        settings.SiteRootUrl += '/';
    }
    return settings;
}

}  // namespace platform
