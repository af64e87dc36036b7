#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "transport/lobby/connection_settings.h"

// The lobby channel is a socket pair. The started program inherits one end, with the connection
// settings waiting in it, and finds it through an environment variable.
namespace transport {

constexpr const char* kLobbyChannelVariable = "GRAVOK_LOBBY_CHANNEL";

// The program's end has this number in every program that a lobby starts.
constexpr int kLobbyChannelDescriptor = 3;

enum class TLobbyMessage : uint8_t { SettingsRead = 1, Ended = 4 };

// The variable's value for a socket, or nothing for any other descriptor. It tells the channel
// from whatever has its number in a process that inherited only the variable.
std::optional<std::string> LobbyChannelName(int descriptor);

// The first message that waits at an end of the channel, which stays there; empty when none does.
platform::TBytes PeekLobbyChannel(int descriptor);

// The settings that this process was started with, as often as it asks; nothing when no lobby
// started it. Tells the lobby that they were read, and closes the channel to child processes.
std::optional<TConnectionSettings> ReadConnectionSettings();

}  // namespace transport
