// Raw datagrams at a host's real socket, from a stranger on loopback who has just dialled it.

#include <cstring>
#include <span>

#include <enet/enet.h>

#include "tests/fuzz/frame/harness.h"
#include "tests/fuzz/frame/script.h"
#include "transport/session/endpoint.h"
#include "transport/session/link_tags.h"
#include "transport/session/session.h"

namespace fuzz {
namespace {

using namespace transport;
using platform::TBytes;

constexpr size_t kLinks = 4;

// No message is long enough to be cut into more.
constexpr uint32_t kMaxFragments = 4096;

TSessionKey Key() {
    return {kThisComputerProvider, GameAppGuid, "pw"};
}

ENetHost& NewSocket() {
    const ENetAddress anyPort{.host = htonl(kLoopback)};
    ENetHost* host = enet_host_create(&anyPort, kLinks, 1, 0, 0);
    Require(host != nullptr, "a loopback socket can be made");
    return *host;
}

// ENet sets memory aside for as many fragments as the first one announces.
void CheckAwaitedFragments(const ENetHost& host) {
    for (const ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        for (ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
            for (ENetList* list :
                 {&channel.incomingReliableCommands, &channel.incomingUnreliableCommands}) {
                for (auto* node = enet_list_begin(list); node != enet_list_end(list);
                     node = node->next) {
                    Require(reinterpret_cast<ENetIncomingCommand*>(node)->fragmentCount <=
                                kMaxFragments,
                            "a few bytes cannot reserve much memory");
                }
            }
        }
    }
}

// Hears nothing, for the stranger.
class TDeaf final : public DLinkEvents {
    void Connected(TLinkId, TAddress) override {}
    void Received(TLinkId, platform::TByteView) override {}
    void Closed(TLinkId, TLinkEnd) override {}
    void DatagramReceived(TAddress, platform::TByteView) override {}
    void SocketFailed() override {}
};

// One command for the host's first link, with room for the tag. ENet's numbers are big-endian.
TStep Command(int kind, uint8_t sequence, const TBytes& fields, const TBytes& data = {}) {
    const auto command = static_cast<uint8_t>(kind | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
    TBytes datagram{0x80, 0, 0, 0, 0, 0, 0, 0, command, 0, 0, sequence};
    datagram.insert(datagram.end(), fields.begin(), fields.end());
    datagram.insert(datagram.end(), data.begin(), data.end());
    return {.Data = datagram};
}

TStep Reliable(uint8_t sequence, const TMessage& message) {
    const TBytes data = EncodeMessage(message);
    return Command(ENET_PROTOCOL_COMMAND_SEND_RELIABLE, sequence,
                   {0, static_cast<uint8_t>(data.size())}, data);
}

// One of the two bytes of a message that starts at sequence number 2.
TStep Fragment(int kind, uint8_t index) {
    return Command(kind, 2 + index,
                   {0, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0, index, 0, 0, 0, 2, 0, 0, 0, index}, {7});
}

// So that the host reads further than the tag, the stranger seals what it sends as its link's
// datagrams are sealed.
TBytes Tagged(TBytes datagram, TEndpoint& stranger, ENetHost& socket, uint32_t connectId) {
    const size_t slot = datagram.empty() || (datagram[0] & 0x80) != 0 ? 4 : 2;
    if (datagram.size() < slot + sizeof(connectId)) {
        return datagram;
    }
    std::memcpy(&datagram[slot], &connectId, sizeof(connectId));
    socket.buffers[0] = {.data = datagram.data(), .dataLength = datagram.size()};
    socket.bufferCount = 1;
    stranger.Seal(socket);
    const auto* sealed = static_cast<const uint8_t*>(socket.buffers[0].data);
    return {sealed, sealed + socket.buffers[0].dataLength};
}

}  // namespace

std::vector<TBytes> Seeds() {
    const TStep join = Reliable(1, TJoinMessage{GameAppGuid, LobbySessionGuid, Key().Password});
    return {WriteScript({{.Data = EncodeDatagram(QueryFor(Key()))},
                         join,
                         Reliable(2, TPlayerCreatedMessage{}),
                         Reliable(3, TGameMessage{{1, 2, 3}}),
                         Command(ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED, 0, {0, 1, 0, 1}, {6}),
                         Command(ENET_PROTOCOL_COMMAND_DISCONNECT, 4, {0, 0, 0, 1})}),
            WriteScript({join, Fragment(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 0),
                         Fragment(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 1)}),
            WriteScript({Fragment(ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT, 0),
                         Command(ENET_PROTOCOL_COMMAND_CONNECT, 1, TBytes(44))})};
}

void Run(platform::TByteView input) {
    ENetHost& hostSocket = NewSocket();
    const TAddress hostAddress{kLoopback, hostSocket.address.port};
    const platform::TSystemClock clock;
    TEndpoint host(hostSocket);
    TSession session(host, clock);
    session.Create({Key(), LobbySessionGuid, "Battle", kMaxPlayers});

    ENetHost& strangerSocket = NewSocket();
    TEndpoint stranger(strangerSocket);
    TDeaf deaf;
    stranger.Dial(hostAddress);
    while (hostSocket.connectedPeers == 0) {
        stranger.Pump(deaf);
        stranger.Flush();
        host.Pump(session);
    }

    const uint32_t connectId = strangerSocket.peers[0].connectID;
    for (const TStep& step : ReadScript(input)) {
        stranger.SendDatagram(hostAddress, Tagged(step.Data, stranger, strangerSocket, connectId));
        host.Pump(session);
        session.Tick();
        CheckAwaitedFragments(hostSocket);
    }
}

}  // namespace fuzz
