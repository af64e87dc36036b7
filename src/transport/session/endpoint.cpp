#include "transport/session/endpoint.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <span>

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>

#include "transport/session/discovery.h"
#include "transport/session/link_datagrams.h"

namespace transport {
namespace {

// In milliseconds.
constexpr uint32_t kMaxRepeatDelay = 250;
constexpr uint32_t kPingInterval = 1000;
constexpr uint32_t kAcknowledgeLimit = 30000;  // the session notices a silent member much sooner
constexpr int32_t kLeavePatience = 3000;
constexpr int32_t kLeaveLimit = 10000;
constexpr uint32_t kKnockInterval = 100;
constexpr uint32_t kCookiePeriod = 8000;  // a cookie is good for one or two
constexpr int32_t kChangingWait = 25;     // for a link that is being made or ended

constexpr size_t kMaxPacketSize = 4096;
constexpr size_t kMaxBacklog = 16384;
constexpr size_t kMaxWaitingBytes = 8 << 20;  // behind a gap: more than a full backlog of messages
constexpr int kMaxEventsPerPump = 256;
constexpr uint8_t kChannel = 0;

ENetAddress ToEnet(TAddress address) {
    return {.host = htonl(address.Ip), .port = address.Port};
}

TAddress FromEnet(const ENetAddress& address) {
    return {.Ip = ntohl(address.host), .Port = address.port};
}

std::span<ENetPeer> PeersOf(const ENetHost& host) {
    return {host.peers, host.peerCount};
}

// ENet also reports an error for an oversized datagram, a full buffer or a firewall's refusal.
bool MeansNoNetwork(int error) {
    return error == ENETDOWN || error == ENETUNREACH || error == EADDRNOTAVAIL || error == EBADF;
}

TLinkEnd EndFrom(uint32_t code) {
    const auto end = static_cast<TLinkEnd>(code);
    return end == TLinkEnd::Left || end == TLinkEnd::Dropped ? end : TLinkEnd::Broken;
}

void Configure(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, kAcknowledgeLimit, kAcknowledgeLimit);
    enet_peer_ping_interval(&peer, kPingInterval);
    // Never throttled, or ENet would discard keep-alives when the delay varies.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

// ENet doubles its wait at every repeat, which would freeze a battle for seconds on a lossy link.
void LimitRepeatDelays(ENetPeer& peer) {
    ENetList* sent = &peer.sentReliableCommands;
    for (auto* node = enet_list_begin(sent); node != enet_list_end(sent); node = node->next) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command->sendAttempts > 1) {
            command->roundTripTimeout = std::min(command->roundTripTimeout, kMaxRepeatDelay);
        }
    }
}

int Service(ENetHost& host, ENetEvent& event) {
    errno = 0;
    return enet_host_service(&host, &event, 0);
}

using TPacketPointer = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

TEndpoint& EndpointOf(ENetHost& host) {
    return *static_cast<TEndpoint*>(host.peers[0].data);  // a host has no such field of its own
}

// ENet hands over its own buffers when it sends, and the datagram that it has received alone.
ENetHost& HostOf(const ENetBuffer* buffers, size_t count) {
    const auto* base =
        count == 1 ? static_cast<const uint8_t*>(buffers->data) - offsetof(ENetHost, packetData)
                   : reinterpret_cast<const uint8_t*>(buffers) - offsetof(ENetHost, buffers);
    return *reinterpret_cast<ENetHost*>(const_cast<uint8_t*>(base));
}

// ENet has put the link's connect id, or 0 for none, where the tag goes.
uint32_t Tag(const ENetBuffer* buffers, size_t count) {
    const auto pieces = std::span(buffers, count);
    const auto* header = static_cast<const uint8_t*>(pieces.front().data);
    const bool timed = (header[0] & (ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8)) != 0;
    uint32_t connectId = 0;
    std::memcpy(&connectId, header + (timed ? sizeof(ENetProtocolHeader) : sizeof(uint16_t)),
                sizeof(connectId));
    TLinkTag tag(EndpointOf(HostOf(buffers, count)).KeyOf(connectId));
    for (const ENetBuffer& piece : pieces) {
        tag.Add({static_cast<const uint8_t*>(piece.data), piece.dataLength});
    }
    return tag.Finish();
}

// Called by somebody who has not yet acknowledged our answer.
bool IsHalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
}

bool IsKeepAlive(platform::TByteView bytes) {
    const std::optional<TMessage> message = DecodeMessage(bytes);
    return message && std::holds_alternative<TKeepAliveMessage>(*message);
}

}  // namespace

std::unique_ptr<TEndpoint> TEndpoint::Bind(TIpAddress ip, TPortRange ports) {
    for (const uint16_t port : ports.Ports()) {
        const ENetAddress address = ToEnet({ip, port});
        if (ENetHost* host = enet_host_create(&address, kMaxLinks, 1, 0, 0)) {
            return std::make_unique<TEndpoint>(*host);
        }
    }
    return nullptr;
}

TEndpoint::TEndpoint(ENetHost& host) : Host_(host), Secret_(RandomLinkKey()) {
    fcntl(host.socket, F_SETFD, FD_CLOEXEC);
    host.maximumPacketSize = kMaxPacketSize;
    host.maximumWaitingData = kMaxWaitingBytes;
    host.intercept = Intercept;
    host.checksum = Tag;
    host.peers[0].data = this;
}

TEndpoint::~TEndpoint() {
    enet_host_destroy(&Host_);
}

bool TEndpoint::Wait(int32_t most) const {
    pollfd socket{.fd = Host_.socket, .events = POLLIN};
    return poll(&socket, 1, std::max(most, 0)) > 0;
}

int32_t TEndpoint::UntilDue(int32_t most) const {
    const uint32_t now = enet_time_get();
    const auto until = [&](uint32_t due) {
        return std::clamp(static_cast<int32_t>(due - now), 0, most);
    };
    int32_t soonest = most;
    for (const ENetPeer& peer : PeersOf(Host_)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            continue;
        }
        if (!enet_list_empty(&peer.acknowledgements)) {
            return 0;
        }
        if (!enet_list_empty(&peer.sentReliableCommands)) {
            soonest = std::min(soonest, until(peer.nextTimeout));
        } else if (peer.state == ENET_PEER_STATE_CONNECTED) {
            soonest = std::min(soonest, until(peer.lastReceiveTime + peer.pingInterval));
        } else {
            soonest = std::min(soonest, kChangingWait);
        }
    }
    for (const TCall& call : Calls_) {
        soonest = std::min(soonest, until(call.LastKnock + kKnockInterval));
    }
    return soonest;
}

void TEndpoint::Pump(DLinkEvents& events) {
    std::ranges::for_each(PeersOf(Host_), LimitRepeatDelays);
    ENetEvent event{};
    int result = 0;
    for (int count = 0; count < kMaxEventsPerPump && (result = Service(Host_, event)) > 0;
         ++count) {
        Report(event, events);
    }
    if (result < 0 && MeansNoNetwork(errno)) {
        events.SocketFailed();
    }
    // The limit above only stops the reading: what has been read already must not wait.
    while (enet_host_check_events(&Host_, &event) > 0) {
        Report(event, events);
    }
    for (const auto& [from, datagram] : std::exchange(Datagrams_, {})) {
        events.DatagramReceived(from, datagram);
    }
    FollowPasses();
    ReportHeardLinks(events);
    ReportBrokenLinks(events);
}

void TEndpoint::Flush() {
    enet_host_flush(&Host_);
}

void TEndpoint::Leave(const platform::TClock& clock) {
    const platform::TTickCount start = clock.TickCount();
    platform::TTickCount lastProgress = start;
    for (size_t unfinished = Unfinished(); unfinished > 0;) {
        for (ENetPeer& peer : PeersOf(Host_)) {
            enet_peer_disconnect_later(&peer, static_cast<uint32_t>(TLinkEnd::Left));
            LimitRepeatDelays(peer);
        }
        ENetEvent event{};
        enet_host_service(&Host_, &event, kPumpInterval);
        enet_packet_destroy(event.packet);

        const platform::TTickCount now = clock.TickCount();
        if (const size_t before = std::exchange(unfinished, Unfinished()); unfinished < before) {
            lastProgress = now;
        }
        if (platform::TicksBetween(lastProgress, now) >= kLeavePatience ||
            platform::TicksBetween(start, now) >= kLeaveLimit) {
            return;
        }
    }
}

TLinkId TEndpoint::Dial(TAddress address) {
    const auto inUse = std::ranges::count_if(PeersOf(Host_), [](const ENetPeer& peer) {
        return peer.state != ENET_PEER_STATE_DISCONNECTED && !IsHalfOpen(peer);
    });
    if (inUse + Calls_.size() >= kMaxLinks) {
        return TLinkId::None;
    }
    TCall& call = Calls_.emplace_back(TCall{.Link = TLinkId{++LinkCount_}, .Address = address});
    randombytes_buf(&call.Nonce, sizeof(call.Nonce));
    Knock(call);
    return call.Link;
}

void TEndpoint::Send(TLinkId link, platform::TByteView message) {
    Queue(link, message, ENET_PACKET_FLAG_RELIABLE);
}

void TEndpoint::SendLossy(TLinkId link, platform::TByteView message) {
    Queue(link, message, ENET_PACKET_FLAG_UNSEQUENCED);
}

void TEndpoint::Drop(TLinkId link, TLinkEnd reason) {
    std::erase_if(Calls_, [&](const TCall& call) { return call.Link == link; });
    if (ENetPeer* peer = PeerOf(link)) {
        Slots_.at(peer->incomingPeerID).Link = TLinkId::None;
        enet_peer_disconnect_now(peer, static_cast<uint32_t>(reason));
    }
}

void TEndpoint::SendDatagram(TAddress to, platform::TByteView datagram) {
    const ENetAddress target = ToEnet(to);
    const ENetBuffer buffer{.data = const_cast<uint8_t*>(datagram.data()),
                            .dataLength = datagram.size()};
    enet_socket_send(Host_.socket, &target, &buffer, 1);
}

const TLinkKey& TEndpoint::KeyOf(uint32_t connectId) {
    if (connectId == 0) {
        return kNoLinkKey;
    }
    const auto peers = PeersOf(Host_);
    const auto peer = std::ranges::find_if(peers, [&](const ENetPeer& candidate) {
        return candidate.connectID == connectId && candidate.state != ENET_PEER_STATE_DISCONNECTED;
    });
    if (peer == peers.end()) {
        return Secret_;  // which nobody else knows
    }
    // Both ends hold the cookie there until the first datagram of the link.
    TSlot& slot = Slots_.at(peer->incomingPeerID);
    if (slot.KeyedFor != connectId) {
        slot.Key = LinkKeyOf(connectId, peer->eventData);
        slot.KeyedFor = connectId;
    }
    return slot.Key;
}

// Answers 1 for a datagram that ENet is not to see.
int TEndpoint::Intercept(ENetHost* host, ENetEvent*) {
    TEndpoint& endpoint = EndpointOf(*host);
    const platform::TByteView bytes(host->receivedData, host->receivedDataLength);
    const TAddress from = FromEnet(host->receivedAddress);
    if (IsDiscoveryDatagram(bytes)) {
        endpoint.Hear(from, bytes);
        return 1;
    }
    if (const auto request = ConnectRequestIn(bytes)) {
        if (!endpoint.IsInvited(from, request->Cookie)) {
            return 1;
        }
        endpoint.MakeRoomFor(from, request->ConnectId);
        return 0;
    }
    return IsExpectedLinkDatagram(bytes) ? 0 : 1;
}

void TEndpoint::Hear(TAddress from, platform::TByteView bytes) {
    const std::optional<TDatagram> datagram = DecodeDatagram(bytes);
    if (const auto* knock = datagram ? std::get_if<TKnock>(&*datagram) : nullptr) {
        const uint32_t cookie = CookieOf(Secret_, from, enet_time_get() / kCookiePeriod);
        SendDatagram(from, EncodeDatagram(TPass{.Nonce = knock->Nonce, .Cookie = cookie}));
    } else if (const auto* pass = datagram ? std::get_if<TPass>(&*datagram) : nullptr) {
        if (Passes_.size() < kMaxEventsPerPump) {
            Passes_.emplace_back(from, *pass);
        }
    } else if (Datagrams_.size() < kMaxEventsPerPump) {
        Datagrams_.emplace_back(from, platform::TBytes(bytes.begin(), bytes.end()));
    }
}

// A caller dials us once at a time, and a caller who never finishes gives way to the next, so that
// those at real addresses hold no link for long either.
void TEndpoint::MakeRoomFor(TAddress caller, uint32_t connectId) {
    for (ENetPeer& peer : PeersOf(Host_)) {
        const TAddress address = FromEnet(peer.address);
        if (IsHalfOpen(peer) && address.Ip == caller.Ip && address.Port == caller.Port &&
            peer.connectID != connectId) {
            Forget(peer);
        }
    }
    MakeRoom();
    if (ENetPeer* free = FreePeer()) {
        Slots_.at(free->incomingPeerID).CalledAt = enet_time_get();  // ENet takes the first
    }
}

void TEndpoint::MakeRoom() {
    if (FreePeer() != nullptr) {
        return;
    }
    ENetPeer* oldest = nullptr;
    uint32_t longest = 0;
    for (ENetPeer& peer : PeersOf(Host_)) {
        const uint32_t waited = enet_time_get() - Slots_.at(peer.incomingPeerID).CalledAt;
        if (IsHalfOpen(peer) && (oldest == nullptr || waited > longest)) {
            oldest = &peer;
            longest = waited;
        }
    }
    if (oldest != nullptr) {
        Forget(*oldest);
    }
}

ENetPeer* TEndpoint::FreePeer() const {
    const auto peers = PeersOf(Host_);
    const auto free = std::ranges::find(peers, ENET_PEER_STATE_DISCONNECTED, &ENetPeer::state);
    return free == peers.end() ? nullptr : &*free;
}

// Without a word: the caller has not shown that it hears us.
void TEndpoint::Forget(ENetPeer& peer) {
    enet_peer_reset(&peer);
    Slots_.at(peer.incomingPeerID) = {};
}

bool TEndpoint::IsInvited(TAddress caller, uint32_t cookie) const {
    const uint32_t period = enet_time_get() / kCookiePeriod;
    return cookie == CookieOf(Secret_, caller, period) ||
           cookie == CookieOf(Secret_, caller, period - 1);
}

void TEndpoint::Knock(TCall& call) {
    call.LastKnock = enet_time_get();
    SendDatagram(call.Address, EncodeDatagram(TKnock{call.Nonce}));
}

void TEndpoint::FollowPasses() {
    for (const auto& heard : std::exchange(Passes_, {})) {
        const TAddress from = heard.first;
        const TPass pass = heard.second;
        const auto call = std::ranges::find_if(Calls_, [&](const TCall& candidate) {
            return candidate.Nonce == pass.Nonce && candidate.Address.Ip == from.Ip &&
                   candidate.Address.Port == from.Port;
        });
        if (call != Calls_.end() && Connect(*call, pass.Cookie)) {
            Calls_.erase(call);
        }
    }
    for (TCall& call : Calls_) {
        if (enet_time_get() - call.LastKnock >= kKnockInterval) {
            Knock(call);
        }
    }
}

bool TEndpoint::Connect(const TCall& call, uint32_t cookie) {
    // ENet numbers the link with the next value of its seed.
    do {
        randombytes_buf(&Host_.randomSeed, sizeof(Host_.randomSeed));
    } while (Host_.randomSeed + 1 == 0);
    MakeRoom();
    const ENetAddress target = ToEnet(call.Address);
    ENetPeer* peer = enet_host_connect(&Host_, &target, 1, cookie);
    if (peer == nullptr) {
        return false;
    }
    peer->eventData = cookie;  // where the callee keeps it
    Slots_.at(peer->incomingPeerID).Link = call.Link;
    return true;
}

void TEndpoint::Report(const ENetEvent& event, DLinkEvents& events) {
    TLinkId& link = Slots_.at(event.peer->incomingPeerID).Link;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Configure(*event.peer);
        events.Connected(link == TLinkId::None ? NameLink(*event.peer) : link,
                         FromEnet(event.peer->address));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const TPacketPointer packet(event.packet, enet_packet_destroy);
        const platform::TByteView bytes(packet->data, packet->dataLength);
        // Only keep-alives may be lost or overtake others.
        if ((packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0 || IsKeepAlive(bytes)) {
            events.Received(link, bytes);
        }
    } else if (link != TLinkId::None) {
        events.Closed(std::exchange(link, TLinkId::None), EndFrom(event.data));
    }
}

// ENet forgets a link without an event when the other side hangs up during the dialling.
void TEndpoint::ReportBrokenLinks(DLinkEvents& events) {
    for (const ENetPeer& peer : PeersOf(Host_)) {
        const TSlot slot = Slots_.at(peer.incomingPeerID);
        if (slot.Link != TLinkId::None &&
            (slot.Backlog > kMaxBacklog || peer.state == ENET_PEER_STATE_DISCONNECTED)) {
            Drop(slot.Link, TLinkEnd::Dropped);
            events.Closed(slot.Link, TLinkEnd::Broken);
        }
    }
}

// ENet counts a datagram of a link only once its tag has proved it, and acknowledges also what
// waits behind a lost one. That the other side is there shows before its messages can be handed on.
void TEndpoint::ReportHeardLinks(DLinkEvents& events) {
    for (const ENetPeer& peer : PeersOf(Host_)) {
        TSlot& slot = Slots_.at(peer.incomingPeerID);
        if (slot.Link == TLinkId::None || peer.state != ENET_PEER_STATE_CONNECTED) {
            continue;
        }
        // ENet starts its count again now and then.
        const bool more = peer.incomingDataTotal > slot.HeardBytes;
        const bool acknowledged = peer.lastReceiveTime != slot.HeardAt;
        slot.HeardBytes = peer.incomingDataTotal;
        slot.HeardAt = peer.lastReceiveTime;
        if (more || acknowledged) {
            events.Heard(slot.Link);
        }
    }
}

void TEndpoint::Queue(TLinkId link, platform::TByteView message, uint32_t flags) {
    ENetPeer* peer = PeerOf(link);
    if (peer == nullptr || peer->state != ENET_PEER_STATE_CONNECTED) {
        return;
    }
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    if (packet == nullptr || enet_peer_send(peer, kChannel, packet) != 0) {
        enet_packet_destroy(packet);
        throw std::bad_alloc();
    }
    size_t& backlog = Slots_.at(peer->incomingPeerID).Backlog;
    ++backlog;
    packet->userData = &backlog;
    packet->freeCallback = [](ENetPacket* done) { --*static_cast<size_t*>(done->userData); };
}

TLinkId TEndpoint::NameLink(ENetPeer& peer) {
    return Slots_.at(peer.incomingPeerID).Link = TLinkId{++LinkCount_};
}

ENetPeer* TEndpoint::PeerOf(TLinkId link) const {
    const auto* slot = std::ranges::find(Slots_, link, &TSlot::Link);
    return link == TLinkId::None || slot == Slots_.end() ? nullptr
                                                         : &Host_.peers[slot - Slots_.begin()];
}

// Counts the links that have not ended and the messages on them.
size_t TEndpoint::Unfinished() const {
    size_t count = 0;
    for (const ENetPeer& peer : PeersOf(Host_)) {
        if (peer.state != ENET_PEER_STATE_DISCONNECTED) {
            count += 1 + Slots_.at(peer.incomingPeerID).Backlog;
        }
    }
    return count;
}

}  // namespace transport
