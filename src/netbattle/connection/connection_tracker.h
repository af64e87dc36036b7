#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace netbattle {

// A battle that was made on the lobby site.
struct TLobbySession {
    std::string SessionName;
    std::string LobbySessionId;  // the site's name for the battle
    std::string LobbyBase;       // the site's base address for reports
};

// What the user, or the lobby, has chosen during one attempt to connect.
struct TConnectionTracker {
    bool Retry = false;       // the user went back from the session page
    std::string SessionName;  // from the session page, so empty for a lobby's battle
    int32_t ChosenRounds = 1;
    std::optional<TLobbySession> Lobby;
};

}  // namespace netbattle
