/*
 * Turns the text of a session file into connection settings, and tells from the password in them
 * whether the battle belongs to the lobby site. Missing keys get defaults, and numbers out of
 * range move to the nearest limit instead of being refused.
 */
#include "launcher/session_file.h"

#include <algorithm>

#include "launcher/api/session_file_type.h"
#include "netbattle/lobby_password/lobby_password.h"
#include "platform/ini_file.h"
#include "platform/web_address.h"

namespace launcher {

transport::TConnectionSettings ReadSessionFile(std::string_view text,
                                               std::string_view defaultHostAddress) {
    constexpr std::string_view kSession = "SESSION";
    const platform::TIniFile file(text);
    // Kept in a variable because front() may not be called on an empty string, which a present but
    // blank key could give.
    const std::string skill = file.ReadString(kSession, "Skill", "Normal");
    // A MaxPlayers of 40 becomes 11, and a Rounds of 0 becomes 1.
    return {
        .CreateSession = file.ReadString(kSession, "Action", "open") == "open",
        .HostAddress = file.ReadString("HOST", "IPAddr", defaultHostAddress),
        .MaxPlayers =
            std::clamp(file.ReadInteger(kSession, "MaxPlayers", 2), kMinPlayers, kMaxPlayers),
        .Rounds = std::clamp(file.ReadInteger(kSession, "Rounds", 3), kMinRounds, kMaxRounds),
        .SkillLetter = skill.empty() ? '\0' : skill.front(),
        .SessionName = file.ReadString(kSession, "Name", "Session X"),
        .Password = file.ReadString(kSession, "Password", ""),
        .PlayerName = file.ReadString(kSession, "PlayerName", "Player X"),
        .PlayerLobbyId = file.ReadString(kSession, "ID", ""),
    };
}

bool IsFromSite(const transport::TConnectionSettings& settings, std::string_view siteRootUrl) {
    return platform::IsOnSite(netbattle::DecodeLobbyText(settings.Password).LobbyBase, siteRootUrl);
}

}  // namespace launcher
