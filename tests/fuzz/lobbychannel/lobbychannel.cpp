// The message that a started game finds waiting in its lobby channel, from whatever program wrote
// it. The game takes it only whole, as one record, and what it took reads the same when written.

#include <array>

#include <sys/socket.h>

#include "netbattle/lobby_password/lobby_password.h"
#include "platform/file_descriptor.h"
#include "tests/fuzz/frame/harness.h"
#include "transport/lobby/lobby_channel.h"
#include "transport/wire/records.h"

namespace fuzz {
namespace {

using transport::TConnectionSettings;

// What a channel hands over of a message that the other end wrote.
platform::TBytes ThroughChannel(platform::TByteView message) {
    std::array<int, 2> ends{};
    Require(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) == 0,
            "a channel can be made");
    const platform::TFileDescriptor lobbyEnd(ends[0]);
    const platform::TFileDescriptor programEnd(ends[1]);
    if (send(lobbyEnd.Number(), message.data(), message.size(), MSG_NOSIGNAL) < 0) {
        return {};
    }
    return transport::PeekLobbyChannel(programEnd.Number());
}

platform::TBytes Seed(const TConnectionSettings& settings) {
    return transport::Encode(settings);
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    const std::string longest(transport::kMaxLobbyTextSize, '\xFF');
    const std::string password =
        netbattle::EncodeLobbyText({"sesame", "http://127.0.0.1:47680/lobby"});
    return {Seed({.HostAddress = "10.0.0.2",
                  .MaxPlayers = 4,
                  .Rounds = 5,
                  .SkillLetter = 'N',
                  .SessionName = "Friday",
                  .Password = password,
                  .PlayerName = "Anna",
                  .PlayerLobbyId = "17"}),
            Seed({.CreateSession = false, .MaxPlayers = -1, .SessionName = {'a', '\0', 'b'}}),
            Seed({.HostAddress = longest,
                  .SessionName = longest,
                  .Password = longest,
                  .PlayerName = longest,
                  .PlayerLobbyId = longest})};
}

void Run(platform::TByteView input) {
    const platform::TBytes received = ThroughChannel(input);
    const auto settings = transport::Decode<TConnectionSettings>(received);
    if (!settings) {
        return;
    }
    Require(received.size() == input.size(), "a settings record is not cut short");
    const platform::TBytes written = transport::Encode(*settings);
    const auto again = transport::Decode<TConnectionSettings>(written);
    Require(again && transport::Encode(*again) == written,
            "the settings read as they were written");
    const netbattle::TLobbyPassword password = netbattle::DecodeLobbyText(settings->Password);
    Require(password.BattlePassword.size() + password.LobbyBase.size() <= settings->Password.size(),
            "the parts of the password are in it");
}

}  // namespace fuzz
