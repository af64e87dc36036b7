#include "reporter/gravok_lobby.h"

#include <utility>

#include <fmt/format.h>

#include "platform/errors.h"

namespace reporter {
namespace {

constexpr size_t kMaxPathSize = 511;

std::string BuildSessionPath(std::string_view sessionId, int joined) {
    std::string path = fmt::format("/lobby/updateSession.asp?Action={}&SessionId={}",
                                   joined > 0 ? "UpdateSession" : "CloseSession",
                                   platform::PercentEncoded(sessionId));
    if (joined > 0) {
        path += fmt::format("&Joined={}", joined);
    }
    if (path.size() > kMaxPathSize) {
        throw platform::EError("Insufficient Buffer");
    }
    return path;
}

}  // namespace

TGravokLobby::TGravokLobby(std::string lobbyHost) : LobbyHost_(std::move(lobbyHost)) {}

bool TGravokLobby::UpdateSessionState(std::string_view sessionId, int joined) const {
    return Session_.Get("http://" + LobbyHost_ + BuildSessionPath(sessionId, joined),
                        "Accept: text/plain");
}

}  // namespace reporter
