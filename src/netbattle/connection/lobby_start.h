#pragma once

#include <span>
#include <string>

namespace netbattle {

// Whether the program's arguments, without its own name, say that a lobby has started it.
bool IsLobbyLaunched(std::span<const std::string> arguments);

}  // namespace netbattle
