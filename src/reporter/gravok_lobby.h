#pragma once

#include <string>
#include <string_view>

#include "platform/web/internet_session.h"

namespace reporter {

// The lobby site, as those who report to it see it.
class TGravokLobby {
public:
    // `lobbyHost` may carry a port.
    explicit TGravokLobby(std::string lobbyHost);

    bool IsOpen() const { return Session_.IsOpen(); }

    // False when the report could not be sent. Raises platform::EError for an id that is too long.
    bool UpdateSessionState(std::string_view sessionId, int joined) const;

private:
    std::string LobbyHost_;
    platform::TInternetSession Session_{"Gravok Lobby Client v1.0", platform::THttpVersion::Http10};
};

}  // namespace reporter
