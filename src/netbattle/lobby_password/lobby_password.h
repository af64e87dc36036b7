#pragma once

#include <string>
#include <string_view>

namespace netbattle {

// What the lobby site tells the game through the password field of a session file.
struct TLobbyPassword {
    std::string BattlePassword;  // what a joiner must type; empty for an open battle
    std::string LobbyBase;       // the site's base address for reports, without a final slash

    friend bool operator==(const TLobbyPassword&, const TLobbyPassword&) = default;
};

// The text is veiled, not encrypted. It need not be valid UTF-8, but holds no zero byte, blank or
// line break as long as both parts are UTF-8 without control characters.
std::string EncodeLobbyText(const TLobbyPassword& password);

TLobbyPassword DecodeLobbyText(std::string_view text);

}  // namespace netbattle
