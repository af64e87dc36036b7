// The exports of Rendale.dll; reporter/api/rendale.h describes them.

#include <exception>
#include <optional>

#include "platform/files.h"
#include "platform/settings.h"
#include "reporter/api/rendale.h"
#include "reporter/gravok_lobby.h"

namespace {

// The exports take no handle, so the library keeps the one session between its calls.
constinit std::optional<reporter::TGravokLobby> Lobby;  // NOLINT(*-non-const-global-variables)

}  // namespace

extern "C" {

reporter::TInitRendale InitRendale;
reporter::TDoneRendale DoneRendale;
reporter::TUpdateSessionState UpdateSessionState;
reporter::TSessionDismissed SessionDismissed;

bool InitRendale() {
    try {
        return Lobby.emplace(platform::LoadSettings(platform::ModuleFolder()).LobbyHost).IsOpen();
    } catch (const std::exception&) {
        return false;
    }
}

bool DoneRendale() {
    Lobby.reset();
    return true;
}

bool UpdateSessionState(const char* sessionId, int32_t joined) {
    try {
        return Lobby && sessionId != nullptr && Lobby->UpdateSessionState(sessionId, joined);
    } catch (const std::exception&) {
        return false;
    }
}

bool SessionDismissed(const char* sessionId) {
    return UpdateSessionState(sessionId, 0);
}
}
