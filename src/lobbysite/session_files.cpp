/*
 * Writes the session file of a battle for its host or for a guest. Both share one layout and
 * differ in the action, the ID and the player's name, which a small role record carries.
 */
#include "lobbysite/session_files.h"

#include <fmt/format.h>

#include "netbattle/lobby_password/lobby_password.h"

namespace lobbysite {
namespace {

// Holds views into the battle's texts, so it must not outlive the battle.
struct TRole {
    std::string_view Action;
    std::string_view Id;
    std::string_view PlayerName;
};

// A host on the site's own computer is found wherever the site was.
std::string HostAddressFor(const TBattle& battle, const std::string& siteAddress) {
    return battle.HostAddress.starts_with("127.") ? siteAddress : battle.HostAddress;
}

// The quotes keep blanks and quotes at the ends of a text.
std::string SessionFile(const TBattle& battle, const std::string& siteAddress, const TRole& role) {
    // The file's Password line carries the lobby's URL along with the battle's password, encoded
    // as one text.
    const std::string password =
        netbattle::EncodeLobbyText({.BattlePassword = battle.Plan.Password,
                                    .LobbyBase = "http://" + battle.SiteAuthority + "/lobby"});
    return fmt::format(
        "[HOST]\nIPAddr={}\n\n"
        "[SESSION]\nID={}\nName=\"{}\"\nPlayerName=\"{}\"\nAction={}\nSkill={}\nPassword=\"{}\"\n"
        "MaxPlayers={}\nRounds={}\n",
        HostAddressFor(battle, siteAddress), role.Id, battle.Plan.Name, role.PlayerName,
        role.Action, battle.SkillName(), password, battle.Plan.MaxPlayers, battle.Plan.Rounds);
}

}  // namespace

std::string HostSessionFile(const TBattle& battle, const std::string& siteAddress) {
    // The host's file names the battle by SessionId, the guest's by PublicId, so the guest's file
    // does not give the session ID away.
    return SessionFile(battle, siteAddress, {"open", battle.SessionId, battle.Plan.HostName});
}

std::string GuestSessionFile(const TBattle& battle, const std::string& siteAddress) {
    return SessionFile(battle, siteAddress, {"join", battle.PublicId, "Guest"});
}

}  // namespace lobbysite
