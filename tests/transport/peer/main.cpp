// A peer in a process of its own, for the tests that kill one or start one from a lobby.
//
//     transport_peer FOLDER REPORT host     creates a session, and stays until it is killed
//     transport_peer FOLDER REPORT accept   follows the lobby, and trades a message with one peer
//     transport_peer FOLDER REPORT refuse   refuses the lobby's settings

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

#include "platform/files.h"
#include "tests/transport/support/test_peer.h"
#include "transport/lobby/lobby_channel.h"

namespace {

std::string Describe(const transport::TLobbySettings& settings) {
    std::ostringstream text;
    text << settings.Action << '|' << settings.MaxPlayers << '|' << settings.SessionName << '|'
         << settings.SkillLetter << '|' << settings.Rounds << '|' << settings.PlayerName << '|'
         << settings.PlayerLobbyId << '|' << settings.Password << '\n';
    return text.str();
}

std::string TradeMessages(tests::TTestPeer& peer) {
    const auto other = peer.Manager().IsHost() ? peer.Id() + 1 : peer.Id() - 1;
    peer.Await([&](tests::TPeerLog& log) { return std::ranges::count(log.Created, other) > 0; });
    peer.Send(peer.Manager().IsHost() ? "the host" : "a guest");
    return peer.AwaitMessages(other, 1) ? "met " + peer.Log().Messages[other].front()
                                        : "met nobody";
}

std::string FollowLobby(tests::TTestPeer& peer, bool accept) {
    std::string report;
    peer.Answers.Provider = {};
    peer.Answers.AcceptLobby = [&](const transport::TLobbySettings& settings) {
        report += Describe(settings);
        return accept;
    };
    report += peer.Enter() ? TradeMessages(peer) : "not opened";
    if (!peer.Log().Providers.empty()) {
        report += ", asked for a provider";
    }
    if (std::system("ls -l /proc/self/fd/ | grep -Eq ' ([3-9]|[0-9]{2,}) -> socket'") == 0) {
        report += ", a child inherits a socket";
    }
    return report;
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values, values + count);
    closefrom(transport::kLobbyChannelDescriptor + 1);  // whatever the test's runner left open
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    tests::TTestPeer peer(arguments.at(1), {.Choice = transport::TSessionChoice::Create});
    const auto report = [&](const std::string& text) {
        platform::SaveFile(arguments.at(2), platform::AsBytes(text));
    };
    if (arguments.at(3) != "host") {
        report(FollowLobby(peer, arguments.at(3) == "accept"));
    } else if (peer.Enter("first host")) {
        report("open");
        pause();
    }
}
