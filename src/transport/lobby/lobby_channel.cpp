/*
 * Recognises the channel that a lobby left at a fixed descriptor, reads the settings from it and
 * reports back. The message is only peeked at, so it remains for later calls, and nothing is read
 * or changed before the channel's name matches.
 */
#include "transport/lobby/lobby_channel.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "transport/wire/records.h"

namespace transport {
namespace {

// Five texts of up to 2048 bytes each, and a sixth share for the other fields and the encoding.
constexpr size_t kMaxSettingsSize = 6 * kMaxLobbyTextSize;

bool StartedByLobby() {
    const char* name = std::getenv(kLobbyChannelVariable);
    return name != nullptr && LobbyChannelName(kLobbyChannelDescriptor) == name;
}

}  // namespace

platform::TBytes PeekLobbyChannel(int descriptor) {
    platform::TBytes bytes(kMaxSettingsSize);
    const auto peek = [&] {
        return recv(descriptor, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    };
    ssize_t size = peek();
    if (size < 0) {
        size = peek();  // the first read fails when the other end was closed with a message in it
    }
    bytes.resize(size < 0 ? 0 : static_cast<size_t>(size));
    return bytes;
}

std::optional<std::string> LobbyChannelName(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) {
        return std::nullopt;
    }
    // The inode number is the same for every copy of a descriptor, so both processes compute the
    // same name.
    return std::to_string(status.st_ino);
}

std::optional<TConnectionSettings> ReadConnectionSettings() {
    if (!StartedByLobby()) {
        return std::nullopt;
    }
    fcntl(kLobbyChannelDescriptor, F_SETFD, FD_CLOEXEC);
    auto settings = Decode<TConnectionSettings>(PeekLobbyChannel(kLobbyChannelDescriptor));
    if (settings) {
        const TLobbyMessage message = TLobbyMessage::SettingsRead;
        // A vanished lobby must neither kill nor stall the program, so a failure is ignored.
        send(kLobbyChannelDescriptor, &message, sizeof message, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return settings;
}

}  // namespace transport
