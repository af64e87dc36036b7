/*
 * Recognises a start by the lobby from a sole argument; the size test also keeps front() off an
 * empty span.
 */
#include "netbattle/connection/lobby_start.h"

#include "platform/text.h"

namespace netbattle {

bool IsLobbyLaunched(std::span<const std::string> arguments) {
    return arguments.size() == 1 &&
           platform::SameText(platform::Trim(arguments.front()), "/LobbyGame");
}

}  // namespace netbattle
