#include "transport/session/endpoint.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>

#include "transport/session/discovery.h"
#include "transport/session/link_datagrams.h"

namespace transport {
namespace {

// In milliseconds.
constexpr uint32_t kPingInterval = 1000;
constexpr uint32_t kAcknowledgeLimit = 30000;  // the session notices a silent member much sooner
constexpr int32_t kLeavePatience = 3000;
constexpr int32_t kLeaveLimit = 10000;
constexpr uint32_t kKnockInterval = 100;
constexpr uint32_t kProofPeriod = 8000;  // a pass is good for one or two
// For one address; also its most at once.
constexpr double kAnswersPerSecond = 20;
constexpr double kNewLinksPerSecond = 4;
constexpr int32_t kChangingWait = 25;  // for a link that is being made or ended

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

int Service(ENetHost& host, ENetEvent& event) {
    errno = 0;
    return enet_host_service(&host, &event, 0);
}

using TPacketPointer = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

TEndpoint& EndpointOf(ENetHost& host) {
    return *static_cast<TEndpoint*>(host.peers[0].data);  // a host has no such field of its own
}

bool IsCompressed(const uint8_t* header) {
    return (header[0] & (ENET_PROTOCOL_HEADER_FLAG_COMPRESSED >> 8)) != 0;
}

// ENet hands over its own buffers when it sends, and the datagram that it has received alone: in
// the second of its packet buffers once it has decompressed it.
ENetHost& HostOf(const ENetBuffer* buffers, size_t count) {
    const auto* data = static_cast<const uint8_t*>(buffers->data);
    const auto* base = count != 1
                           ? reinterpret_cast<const uint8_t*>(buffers) - offsetof(ENetHost, buffers)
                       : IsCompressed(data) ? data - offsetof(ENetHost, packetData[1])
                                            : data - offsetof(ENetHost, packetData);
    return *reinterpret_cast<ENetHost*>(const_cast<uint8_t*>(base));
}

uint32_t Checksum(const ENetBuffer* buffers, size_t count) {
    ENetHost& host = HostOf(buffers, count);
    return count == 1 ? EndpointOf(host).Passed() : EndpointOf(host).Seal(host);
}

// Where ENet keeps a link's connect id in the header, or 0 in a connect request, for its checksum
// hook to replace. On the wire the field holds the low 32 bits of the datagram's number instead.
size_t FieldOffset(const uint8_t* header) {
    const bool timed = (header[0] & (ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8)) != 0;
    return timed ? sizeof(ENetProtocolHeader) : sizeof(uint16_t);
}

// As ENet reads it, in the order of its machine.
uint32_t FieldOf(platform::TByteView datagram) {
    uint32_t field = 0;
    const size_t offset = FieldOffset(datagram.data());
    if (datagram.size() >= offset + sizeof(field)) {
        std::memcpy(&field, datagram.data() + offset, sizeof(field));
    }
    return field;
}

uint32_t SequenceIn(platform::TByteView datagram) {
    const size_t offset = FieldOffset(datagram.data());
    return datagram.size() >= offset + sizeof(uint32_t)
               ? platform::TByteReader(datagram.subspan(offset)).ReadU32()
               : 0;
}

// ENet's compressor, which is asked only to decompress: the datagrams are compressed when sealed.
size_t CompressNothing(void*, const ENetBuffer*, size_t, size_t, uint8_t*, size_t) {
    return 0;
}

// Between two times of ENet's clock, which runs round as the platform's does.
int32_t TicksBetween(uint32_t from, uint32_t to) {
    return platform::TicksBetween(static_cast<platform::TTickCount>(from),
                                  static_cast<platform::TTickCount>(to));
}

bool IsSame(TAddress one, TAddress other) {
    return one.Ip == other.Ip && one.Port == other.Port;
}

uint32_t Age(uint32_t since) {
    return enet_time_get() - since;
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

void LimitRepeatDelays(ENetPeer& peer, uint32_t now) {
    // ENet's time of the last acknowledgement from the other end, or 0 before the first.
    if (peer.lastReceiveTime == 0 || TicksBetween(peer.lastReceiveTime, now) >= kHeardWithin) {
        return;
    }
    ENetList* sent = &peer.sentReliableCommands;
    std::optional<uint32_t> earliest;
    for (auto* node = enet_list_begin(sent); node != enet_list_end(sent); node = node->next) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command->sendAttempts > 1) {
            command->roundTripTimeout = std::min(command->roundTripTimeout, kMaxRepeatDelay);
        }
        const uint32_t due = command->sentTime + command->roundTripTimeout;
        if (!earliest || TicksBetween(*earliest, due) < 0) {
            earliest = due;
        }
    }
    if (earliest) {
        peer.nextTimeout = *earliest;
    }
}

std::unique_ptr<TEndpoint> TEndpoint::Bind(TIpAddress ip, TPortRange ports) {
    for (const uint16_t port : ports.Ports()) {
        const ENetAddress address = ToEnet({ip, port});
        if (ENetHost* host = enet_host_create(&address, kMaxLinks, 1, 0, 0)) {
            return std::make_unique<TEndpoint>(*host);
        }
    }
    return nullptr;
}

TEndpoint::TEndpoint(ENetHost& host)
    : Host_(host),
      Secret_(RandomLinkKey()),
      OwnKeys_{NewKeyPair(), NewKeyPair()},
      OwnKeysPeriod_(enet_time_get() / kProofPeriod) {
    fcntl(host.socket, F_SETFD, FD_CLOEXEC);
    host.maximumPacketSize = kMaxPacketSize;
    host.maximumWaitingData = kMaxWaitingBytes;
    host.intercept = Intercept;
    host.checksum = Checksum;
    ENetCompressor compressor{.context = enet_range_coder_create(),
                              .compress = CompressNothing,
                              .decompress = enet_range_coder_decompress,
                              .destroy = enet_range_coder_destroy};
    if (compressor.context == nullptr) {
        throw std::bad_alloc();
    }
    enet_host_compress(&host, &compressor);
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
    const auto until = [&](uint32_t due) { return std::clamp(TicksBetween(now, due), 0, most); };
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
    ENetEvent event{};
    int result = 0;
    for (int count = 0; count < kMaxEventsPerPump && (result = Service(Host_, event)) > 0;
         ++count) {
        Report(event, events);
    }
    // Before the wait is reckoned, and before ENet next looks for what to repeat.
    const uint32_t now = enet_time_get();
    for (ENetPeer& peer : PeersOf(Host_)) {
        LimitRepeatDelays(peer, now);
    }
    if (result < 0 && MeansNoNetwork(errno)) {
        events.SocketFailed();
    }
    // The limit above only stops the reading: what has been read already must not wait.
    while (enet_host_check_events(&Host_, &event) > 0) {
        Report(event, events);
    }
    for (const TLinkId link : std::exchange(Evicted_, {})) {
        events.Closed(link, TLinkEnd::Dropped);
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
            LimitRepeatDelays(peer, enet_time_get());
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
    const auto inUse = std::ranges::count_if(PeersOf(Host_), [&](const ENetPeer& peer) {
        return peer.state != ENET_PEER_STATE_DISCONNECTED && Slots_.at(peer.incomingPeerID).Trusted;
    });
    const auto waiting = std::ranges::count_if(
        Calls_, [&](const TCall& call) { return PeerOf(call.Link) == nullptr; });
    if (std::cmp_greater_equal(inUse + waiting, kMaxLinks)) {
        return TLinkId::None;
    }
    TCall& call = Calls_.emplace_back(
        TCall{.Link = TLinkId{++LinkCount_}, .Address = address, .Pair = NewKeyPair()});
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

void TEndpoint::Answer(TAddress to, size_t askedWith, platform::TByteView datagram) {
    if (datagram.size() <= askedWith && MayAnswer(to)) {
        SendDatagram(to, datagram);
    }
}

void TEndpoint::Admit(TLinkId link) {
    if (ENetPeer* peer = PeerOf(link)) {
        Slots_.at(peer->incomingPeerID).Trusted = true;
    }
}

// ENet has put the link's connect id in its header, or 0 in a connect request, and hands over its
// pieces of the datagram. They are sent as one, the commands compressed when that makes them
// smaller, with the low half of the datagram's number in that field and the tag after them.
uint32_t TEndpoint::Seal(ENetHost& host) {
    const auto pieces = std::span(host.buffers, host.bufferCount);
    const ENetBuffer& header = pieces.front();
    const auto* headerBytes = static_cast<const uint8_t*>(header.data);
    uint32_t connectId = 0;
    std::memcpy(&connectId, headerBytes + FieldOffset(headerBytes), sizeof(connectId));
    TSlot* slot = SlotOf(connectId);
    if (connectId == 0 && pieces.size() > 1 &&
        pieces[1].dataLength >= sizeof(ENetProtocolConnect)) {
        const auto* command = static_cast<const ENetProtocolConnect*>(pieces[1].data);
        const uint16_t caller = ntohs(command->outgoingPeerID);
        if ((command->header.command & ENET_PROTOCOL_COMMAND_MASK) ==
                ENET_PROTOCOL_COMMAND_CONNECT &&
            caller < Host_.peerCount) {
            slot = &Slots_.at(caller);
        }
    }
    const auto commands = pieces.subspan(1);
    size_t length = 0;
    for (const ENetBuffer& piece : commands) {
        length += piece.dataLength;
    }
    if (header.dataLength + length + kTagSize > Sealed_.size()) {
        return connectId;  // ENet makes none so large
    }
    uint8_t* const sealed = Sealed_.data();
    std::memcpy(sealed, header.data, header.dataLength);
    size_t size = header.dataLength;
    const size_t compressed =
        connectId == 0 ? 0
                       : enet_range_coder_compress(host.compressor.context, commands.data(),
                                                   commands.size(), length, sealed + size, length);
    if (compressed > 0 && compressed < length) {
        sealed[0] |= ENET_PROTOCOL_HEADER_FLAG_COMPRESSED >> 8;
        size += compressed;
    } else {
        for (const ENetBuffer& piece : commands) {
            std::memcpy(sealed + size, piece.data, piece.dataLength);
            size += piece.dataLength;
        }
    }
    const uint64_t sequence = slot != nullptr ? ++slot->Sent : 1;
    platform::TByteWriter field;
    field.WriteU32(static_cast<uint32_t>(sequence));
    std::ranges::copy(field.Bytes(), sealed + FieldOffset(sealed));
    const TTag tag =
        TagOf(slot != nullptr ? slot->Keys.Send : Secret_, sequence, connectId, {sealed, size});
    std::ranges::copy(tag, sealed + size);
    host.buffers[0] = {.data = sealed, .dataLength = size + kTagSize};
    host.bufferCount = 1;
    return FieldOf({sealed, size});  // which ENet writes where it stands
}

TEndpoint::TSlot* TEndpoint::SlotOf(uint32_t connectId) {
    if (connectId == 0) {
        return nullptr;
    }
    const auto peers = PeersOf(Host_);
    const auto peer = std::ranges::find_if(peers, [&](const ENetPeer& candidate) {
        return candidate.connectID == connectId && candidate.state != ENET_PEER_STATE_DISCONNECTED;
    });
    return peer == peers.end() ? nullptr : &Slots_.at(peer->incomingPeerID);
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
    if (bytes.size() < sizeof(uint16_t) + sizeof(uint32_t) + kTagSize) {
        return 1;
    }
    const bool forNoLink = (ntohs(*reinterpret_cast<const uint16_t*>(bytes.data())) &
                            ENET_PROTOCOL_MAXIMUM_PEER_ID) == ENET_PROTOCOL_MAXIMUM_PEER_ID;
    const bool accepted = forNoLink ? endpoint.AcceptConnectRequest(from, bytes)
                                    : endpoint.AcceptLinkDatagram(from, bytes);
    if (!accepted) {
        return 1;
    }
    host->receivedDataLength -= kTagSize;
    return 0;
}

// Passes a datagram of a link that has its tag in its direction, for the first time, and holds only
// what our links send.
bool TEndpoint::AcceptLinkDatagram(TAddress from, platform::TByteView bytes) {
    const size_t index =
        ntohs(*reinterpret_cast<const uint16_t*>(bytes.data())) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    if (index >= Host_.peerCount) {
        return false;
    }
    const ENetPeer& peer = Host_.peers[index];
    TSlot& slot = Slots_.at(index);
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || slot.ConnectId != peer.connectID ||
        !IsSame(FromEnet(peer.address), from)) {
        return false;
    }
    const uint64_t sequence = slot.Received.Widen(SequenceIn(bytes));
    if (!slot.Received.IsNew(sequence) ||
        !HasTag(slot.Keys.Receive, sequence, slot.ConnectId, bytes)) {
        return false;
    }
    const platform::TByteView inner = bytes.first(bytes.size() - kTagSize);
    const std::optional<platform::TByteView> plain = Decompressed(inner);
    if (!plain || !IsExpectedLinkDatagram(*plain)) {
        return false;
    }
    slot.Received.Take(sequence);
    Accepted_ = FieldOf(inner);
    return true;
}

// A datagram whose tag is right, as ENet is to read it once it has decompressed it.
std::optional<platform::TByteView> TEndpoint::Decompressed(platform::TByteView datagram) {
    if (!IsCompressed(datagram.data())) {
        return datagram;
    }
    const size_t header = FieldOffset(datagram.data()) + sizeof(uint32_t);
    if (datagram.size() <= header) {
        return std::nullopt;
    }
    std::memcpy(Plain_.data(), datagram.data(), header);
    Plain_[0] &= ~(ENET_PROTOCOL_HEADER_FLAG_COMPRESSED >> 8);
    const size_t length = enet_range_coder_decompress(
        Host_.compressor.context, datagram.data() + header, datagram.size() - header,
        Plain_.data() + header, Plain_.size() - header);
    if (length == 0) {
        return std::nullopt;
    }
    return platform::TByteView(Plain_.data(), header + length);
}

// Passes a connect request tagged with the keys of a pass that its caller has shown, and for the
// only link that the pass is good for.
bool TEndpoint::AcceptConnectRequest(TAddress from, platform::TByteView bytes) {
    const platform::TByteView inner = bytes.first(bytes.size() - kTagSize);
    const std::optional<TConnectRequest> request = ConnectRequestIn(inner);
    if (!request || request->ConnectId == 0) {
        return false;
    }
    const auto shown = std::ranges::find_if(Shown_, [&](TShown& candidate) {
        if (!IsSame(candidate.Caller, from)) {
            return false;
        }
        const uint64_t sequence = candidate.Received.Widen(SequenceIn(inner));
        if (!candidate.Received.IsNew(sequence) ||
            !HasTag(candidate.Keys.Receive, sequence, 0, bytes)) {
            return false;
        }
        candidate.Received.Take(sequence);
        return true;
    });
    if (shown == Shown_.end() ||
        (shown->ConnectId != 0 && shown->ConnectId != request->ConnectId)) {
        return false;
    }
    shown->ConnectId = request->ConnectId;
    if (SlotOf(request->ConnectId) != nullptr) {
        return false;  // a repeat for a link that we have, or a name taken by another link
    }
    MakeRoomFor(from, request->ConnectId);
    if (ENetPeer* free = FreePeer()) {
        TSlot& slot = Slots_.at(free->incomingPeerID);  // ENet takes the first
        slot = {.ConnectId = request->ConnectId,
                .CalledAt = enet_time_get(),
                .Keys = shown->Keys,
                .Received = shown->Received};
    }
    Accepted_ = FieldOf(inner);
    return true;
}

void TEndpoint::Hear(TAddress from, platform::TByteView bytes) {
    const std::optional<TDatagram> datagram = DecodeDatagram(bytes);
    if (!datagram) {
        return;
    }
    if (const auto* knock = std::get_if<TKnock>(&*datagram)) {
        if (bytes.size() >= AnswerSizeFor(*knock) && MayAnswer(from)) {
            RenewOwnKeys();
            const TPass pass{.Nonce = knock->Nonce,
                             .Proof = ProofOf(Secret_, from, knock->Caller, OwnKeysPeriod_),
                             .Callee = OwnKeys_[0].Public};
            SendDatagram(from, EncodeDatagram(pass));
        }
    } else if (const auto* pass = std::get_if<TPass>(&*datagram)) {
        if (Passes_.size() < kMaxEventsPerPump) {
            Passes_.emplace_back(from, *pass);
        }
    } else if (const auto* shown = std::get_if<TShowPass>(&*datagram)) {
        HearShownPass(from, *shown);
    } else if (Datagrams_.size() < kMaxEventsPerPump) {
        Datagrams_.emplace_back(from, platform::TBytes(bytes.begin(), bytes.end()));
    }
}

// Keeps the keys that a pass gives its caller, a few for each address and the newest overall.
void TEndpoint::HearShownPass(TAddress from, const TShowPass& shown) {
    std::erase_if(Shown_, [](const TShown& old) { return Age(old.Since) >= 2 * kProofPeriod; });
    const bool known = std::ranges::any_of(Shown_, [&](const TShown& old) {
        return IsSame(old.Caller, from) && old.CallerKey == shown.Caller;
    });
    const TKeyPair* own = known ? nullptr : OwnKeyFor(from, shown);
    const std::optional<TLinkKeys> keys = own && Allows(from.Ip, &TAllowance::NewLinks)
                                              ? CalleeKeys(*own, shown.Caller)
                                              : std::nullopt;
    if (!keys) {
        return;
    }
    const auto sameIp = [&](const TShown& old) { return old.Caller.Ip == from.Ip; };
    if (std::cmp_greater_equal(std::ranges::count_if(Shown_, sameIp), kMaxStrangersPerIp)) {
        Shown_.erase(std::ranges::find_if(Shown_, sameIp));
    }
    if (Shown_.size() >= kMaxShownPasses) {
        Shown_.erase(Shown_.begin());
    }
    Shown_.push_back(
        {.Caller = from, .CallerKey = shown.Caller, .Keys = *keys, .Since = enet_time_get()});
}

// Ours of the period in which the pass was given, if it was given to that caller for that key.
const TKeyPair* TEndpoint::OwnKeyFor(TAddress caller, const TShowPass& shown) {
    RenewOwnKeys();
    for (size_t age = 0; age < OwnKeys_.size(); ++age) {
        const TProof proof =
            ProofOf(Secret_, caller, shown.Caller, OwnKeysPeriod_ - static_cast<uint32_t>(age));
        if (sodium_memcmp(proof.data(), shown.Proof.data(), proof.size()) == 0) {
            return &OwnKeys_.at(age);
        }
    }
    return nullptr;
}

// A key pair lives for two periods, so that a reader of the wire who learns it later learns little.
void TEndpoint::RenewOwnKeys() {
    const uint32_t period = enet_time_get() / kProofPeriod;
    if (period == OwnKeysPeriod_) {
        return;
    }
    OwnKeys_[1] = period == OwnKeysPeriod_ + 1 ? OwnKeys_[0] : NewKeyPair();
    OwnKeys_[0] = NewKeyPair();
    OwnKeysPeriod_ = period;
}

// Token buckets for each address, of those heard last.
bool TEndpoint::Allows(TIpAddress ip, double TAllowance::*bucket) {
    const uint32_t now = enet_time_get();
    auto allowance = Allowances_.find(ip);
    if (allowance == Allowances_.end()) {
        if (Allowances_.size() >= kMaxAllowances) {
            Allowances_.erase(std::ranges::min_element(
                Allowances_, {}, [](const auto& entry) { return entry.second.Last; }));
        }
        allowance = Allowances_
                        .emplace(ip, TAllowance{.Answers = kAnswersPerSecond,
                                                .NewLinks = kNewLinksPerSecond,
                                                .Last = now})
                        .first;
    }
    TAllowance& left = allowance->second;
    const double seconds = (now - left.Last) / 1000.0;
    left.Answers = std::min(kAnswersPerSecond, left.Answers + seconds * kAnswersPerSecond);
    left.NewLinks = std::min(kNewLinksPerSecond, left.NewLinks + seconds * kNewLinksPerSecond);
    left.Last = now;
    if (left.*bucket < 1) {
        return false;
    }
    left.*bucket -= 1;
    return true;
}

bool TEndpoint::MayAnswer(TAddress to) {
    return Allows(to.Ip, &TAllowance::Answers);
}

// A caller dials us once at a time, and callers who are not yet members give way, oldest first, to
// new ones, a few for each address; so that those at real addresses hold no link for long either.
void TEndpoint::MakeRoomFor(TAddress caller, uint32_t connectId) {
    ENetPeer* oldestOfIp = nullptr;
    size_t ofIp = 0;
    for (ENetPeer& peer : PeersOf(Host_)) {
        const TAddress address = FromEnet(peer.address);
        const TSlot& slot = Slots_.at(peer.incomingPeerID);
        if (peer.state == ENET_PEER_STATE_DISCONNECTED || slot.Trusted || address.Ip != caller.Ip) {
            continue;
        }
        if (IsHalfOpen(peer) && address.Port == caller.Port && peer.connectID != connectId) {
            Forget(peer);
            continue;
        }
        ++ofIp;
        if (oldestOfIp == nullptr ||
            Age(slot.CalledAt) > Age(Slots_.at(oldestOfIp->incomingPeerID).CalledAt)) {
            oldestOfIp = &peer;
        }
    }
    if (ofIp >= kMaxStrangersPerIp) {
        Evict(*oldestOfIp);
    }
    MakeRoom();
}

void TEndpoint::MakeRoom() {
    if (FreePeer() != nullptr) {
        return;
    }
    ENetPeer* oldest = nullptr;
    uint32_t longest = 0;
    for (ENetPeer& peer : PeersOf(Host_)) {
        const TSlot& slot = Slots_.at(peer.incomingPeerID);
        const uint32_t waited = Age(slot.CalledAt);
        if (!slot.Trusted && (oldest == nullptr || waited > longest)) {
            oldest = &peer;
            longest = waited;
        }
    }
    if (oldest != nullptr) {
        Evict(*oldest);
    }
}

// The session hears of it at the next pump: ENet is reading now.
void TEndpoint::Evict(ENetPeer& peer) {
    if (const TLinkId link = Slots_.at(peer.incomingPeerID).Link; link != TLinkId::None) {
        Evicted_.push_back(link);
    }
    Forget(peer);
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

void TEndpoint::Knock(TCall& call) {
    call.LastKnock = enet_time_get();
    if (call.Shown) {
        SendDatagram(call.Address, EncodeDatagram(*call.Shown));
    } else {
        SendDatagram(call.Address, EncodeDatagram(KnockFor(call.Nonce, call.Pair.Public)));
    }
}

void TEndpoint::FollowPasses() {
    for (const auto& heard : std::exchange(Passes_, {})) {
        const TAddress from = heard.first;
        const TPass pass = heard.second;
        const auto call = std::ranges::find_if(Calls_, [&](const TCall& candidate) {
            return candidate.Nonce == pass.Nonce && !candidate.Shown &&
                   IsSame(candidate.Address, from);
        });
        if (call != Calls_.end()) {
            Connect(*call, pass);
        }
    }
    // The pass is shown again until the link is up, for it may be lost.
    std::erase_if(Calls_, [&](const TCall& call) {
        const ENetPeer* peer = PeerOf(call.Link);
        return call.Shown && (peer == nullptr || peer->state == ENET_PEER_STATE_CONNECTED);
    });
    for (TCall& call : Calls_) {
        if (enet_time_get() - call.LastKnock >= kKnockInterval) {
            Knock(call);
        }
    }
}

bool TEndpoint::Connect(TCall& call, const TPass& pass) {
    const std::optional<TLinkKeys> keys = CallerKeys(call.Pair, pass.Callee);
    if (!keys) {
        return false;
    }
    // ENet numbers the link with the next value of its seed, which no other link may bear.
    do {
        randombytes_buf(&Host_.randomSeed, sizeof(Host_.randomSeed));
    } while (Host_.randomSeed + 1 == 0 || SlotOf(Host_.randomSeed + 1) != nullptr);
    MakeRoom();
    const ENetAddress target = ToEnet(call.Address);
    ENetPeer* peer = enet_host_connect(&Host_, &target, 1, 0);
    if (peer == nullptr) {
        return false;
    }
    Slots_.at(peer->incomingPeerID) = {.Link = call.Link,
                                       .ConnectId = peer->connectID,
                                       .CalledAt = enet_time_get(),
                                       .Trusted = true,
                                       .Keys = *keys};
    call.Shown = TShowPass{.Caller = call.Pair.Public, .Proof = pass.Proof};
    Knock(call);  // the pass goes before the connect request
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
