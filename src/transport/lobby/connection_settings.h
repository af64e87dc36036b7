#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "transport/api/transport_api.h"

namespace transport {

constexpr size_t kMaxLobbyTextSize = 2048;

// What a lobby tells the program that it starts. The texts may hold any bytes.
struct TConnectionSettings {
    bool CreateSession = true;  // or join it
    std::string HostAddress;    // a name or an IPv4 address
    TGuid Application = GameAppGuid;
    TGuid Instance = LobbySessionGuid;
    int32_t MaxPlayers = 0;
    int32_t Rounds = 0;
    char SkillLetter = 0;
    std::string SessionName;
    std::string Password;
    std::string PlayerName;
    std::string PlayerLobbyId;

    static void Fields(auto& io, auto& self) {
        io(self.CreateSession);
        io(self.HostAddress, kMaxLobbyTextSize);
        io(self.Application);
        io(self.Instance);
        io(self.MaxPlayers);
        io(self.Rounds);
        io(self.SkillLetter);
        io(self.SessionName, kMaxLobbyTextSize);
        io(self.Password, kMaxLobbyTextSize);
        io(self.PlayerName, kMaxLobbyTextSize);
        io(self.PlayerLobbyId, kMaxLobbyTextSize);
    }
};

}  // namespace transport
