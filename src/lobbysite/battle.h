#pragma once

#include <optional>
#include <string>

namespace lobbysite {

// What the host fills in on the New Battle page.
struct TBattlePlan {
    std::string Name;
    std::string HostName;
    std::string Password;  // empty for an open battle
    int MaxPlayers = 0;
    int Rounds = 0;
};

struct TBattle {
    TBattlePlan Plan;
    std::string HostAddress;

    // The site's host and port as the battle's host wrote them. They are part of the session's
    // password, so a guest gets the same, by whatever name it has reached the site.
    std::string SiteAuthority;

    // Reports need the first id, which only the host's session file holds. The second is for all.
    std::string SessionId;
    std::string PublicId;

    int Joined = 0;  // 0 until the host's game has reported
    std::optional<int> SkillLevel;

    bool Joinable() const { return Joined > 0 && Joined < Plan.MaxPlayers; }

    // Empty while the skill is not known.
    std::string SkillName() const;
};

}  // namespace lobbysite
