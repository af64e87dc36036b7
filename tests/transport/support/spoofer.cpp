#include "tests/transport/support/spoofer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <enet/enet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "transport/session/address.h"
#include "transport/session/discovery.h"
#include "transport/session/link_tags.h"

namespace tests {
namespace {

constexpr const char* kInsideVariable = "GRAVOK_TEST_IN_OWN_NETWORK";
constexpr size_t kFieldOffset = sizeof(ENetProtocolHeader);  // the stranger sends the time too

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

uint32_t RandomWord() {
    thread_local std::mt19937 random(std::random_device{}());
    return random();
}

}  // namespace

void InOwnNetwork(const std::function<void()>& test) {
    const testing::TestInfo& current = *testing::UnitTest::GetInstance()->current_test_info();
    if (std::getenv(kInsideVariable) != nullptr) {
        ASSERT_TRUE(Shell("ip link set lo up"));
        test();
    } else if (Shell("unshare --map-root-user --net true 2>/dev/null")) {
        EXPECT_TRUE(Shell(
            fmt::format("{}=1 unshare --map-root-user --net '{}' --gtest_filter={}.{}",
                        kInsideVariable, std::filesystem::read_symlink("/proc/self/exe").string(),
                        current.test_suite_name(), current.name())));
    } else {
        GTEST_SKIP() << "network namespaces cannot be made here";
    }
}

TEnetDatagram::TEnetDatagram(TLayout layout, int peer, int session)
    : TEnetDatagram(layout,
                    static_cast<uint16_t>(peer | session << ENET_PROTOCOL_HEADER_SESSION_SHIFT)) {}

TEnetDatagram::TEnetDatagram(TLayout layout, uint16_t peerField) {
    U16(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME | peerField);
    U16(0);
    if (layout == TLayout::Tagged) {
        Writer_.WriteU32(RandomWord());
    }
}

platform::TBytes TEnetDatagram::ConnectRequest(TLayout layout) {
    return TEnetDatagram(layout, uint16_t{ENET_PROTOCOL_MAXIMUM_PEER_ID})
        .ConnectCommand(RandomWord())
        .Tag()
        .Take();
}

TEnetDatagram& TEnetDatagram::ConnectCommand(uint32_t connectId) {
    return Command(ENET_PROTOCOL_COMMAND_CONNECT, ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, 1, 0xFF)
        .U16(0)       // the caller's id for the link
        .U16(0xFFFF)  // both session ids
        .U32(ENET_HOST_DEFAULT_MTU)
        .U32(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE)
        .U32(1)  // channel
        .U32(0)  // no bandwidth limits
        .U32(0)
        .U32(ENET_PEER_PACKET_THROTTLE_INTERVAL)
        .U32(ENET_PEER_PACKET_THROTTLE_ACCELERATION)
        .U32(ENET_PEER_PACKET_THROTTLE_DECELERATION)
        .U32(__builtin_bswap32(connectId))  // ENet sends it in the order of its machine
        .U32(0);
}

TEnetDatagram& TEnetDatagram::Tag(const std::optional<transport::TLinkKey>& key,
                                  uint64_t sequence) {
    platform::TBytes bytes = Writer_.Take();
    if (key) {
        platform::TByteWriter field;
        field.WriteU32(static_cast<uint32_t>(sequence));
        std::ranges::copy(field.Bytes(), bytes.begin() + kFieldOffset);
        const transport::TTag tag = transport::TagOf(*key, sequence, 0, bytes);  // no link yet
        bytes.insert(bytes.end(), tag.begin(), tag.end());
    } else {
        for (size_t byte = 0; byte < transport::kTagSize; ++byte) {
            bytes.push_back(static_cast<uint8_t>(RandomWord()));
        }
    }
    Writer_.WriteBytes(bytes);
    return *this;
}

TEnetDatagram& TEnetDatagram::Command(int kind, int flags, uint16_t sequence, uint8_t channel) {
    Writer_.WriteU8(static_cast<uint8_t>(kind | flags));
    Writer_.WriteU8(channel);
    return U16(sequence);
}

TEnetDatagram& TEnetDatagram::U16(uint16_t value) {
    Writer_.WriteU16(__builtin_bswap16(value));
    return *this;
}

TEnetDatagram& TEnetDatagram::U32(uint32_t value) {
    Writer_.WriteU32(__builtin_bswap32(value));
    return *this;
}

TEnetDatagram& TEnetDatagram::Message(const transport::TMessage& message) {
    const platform::TBytes bytes = transport::EncodeMessage(message);
    U16(static_cast<uint16_t>(bytes.size()));
    Writer_.WriteBytes(bytes);
    return *this;
}

TSpoofer::TSpoofer()
    : Sender_(socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_RAW)),
      Listener_(socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_UDP)) {
    if (!Sender_.IsOpen() || !Listener_.IsOpen()) {
        throw std::runtime_error("No raw socket");
    }
    const timeval patience{.tv_sec = 0, .tv_usec = 100000};
    setsockopt(Listener_.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

void TSpoofer::Send(uint16_t from, uint16_t to, platform::TByteView payload) const {
    TPacket packet(sizeof(iphdr) + sizeof(udphdr));
    auto* ip = reinterpret_cast<iphdr*>(packet.data());
    ip->version = 4;
    ip->ihl = sizeof(iphdr) / 4;
    ip->ttl = 64;
    ip->protocol = IPPROTO_UDP;
    ip->saddr = ip->daddr = htonl(transport::kLoopback);
    auto* udp = reinterpret_cast<udphdr*>(packet.data() + sizeof(iphdr));
    udp->source = htons(from);
    udp->dest = htons(to);
    udp->len = htons(static_cast<uint16_t>(sizeof(udphdr) + payload.size()));
    packet.insert(packet.end(), payload.begin(), payload.end());
    Replay(packet);
}

void TSpoofer::Replay(const TPacket& packet) const {
    const sockaddr_in to{.sin_family = AF_INET, .sin_addr = {htonl(transport::kLoopback)}};
    sendto(Sender_.Number(), packet.data(), packet.size(), 0,
           reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void TSpoofer::Record(uint16_t firstPort, int portCount, const std::atomic<bool>& stop) {
    TPacket packet(65536);
    while (!stop && Recorded.size() < kMaxRecorded) {
        const ssize_t size = recv(Listener_.Number(), packet.data(), packet.size(), 0);
        if (size < static_cast<ssize_t>(sizeof(iphdr) + sizeof(udphdr))) {
            continue;
        }
        auto* udp = reinterpret_cast<udphdr*>(packet.data() + sizeof(iphdr));
        if (const int port = ntohs(udp->dest); port >= firstPort && port < firstPort + portCount) {
            udp->check = 0;  // loopback leaves it to be made on the way, which a replay does not
            Recorded.emplace_back(packet.begin(), packet.begin() + size);
        }
    }
}

THalfOpenCaller::THalfOpenCaller(transport::TAddress callee, transport::TIpAddress own)
    : Socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)),
      Callee_{
          .sin_family = AF_INET, .sin_port = htons(callee.Port), .sin_addr = {htonl(callee.Ip)}},
      Pair_(transport::NewKeyPair()) {
    const sockaddr_in any{.sin_family = AF_INET, .sin_addr = {htonl(own)}};
    if (!Socket_.IsOpen() ||
        bind(Socket_.Number(), reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        throw std::runtime_error("No socket for a caller");
    }
    SendToCallee(transport::EncodeDatagram(transport::KnockFor(RandomWord(), Pair_.Public)));
}

std::vector<THalfOpenCaller> THalfOpenCaller::Many(transport::TAddress callee, size_t count) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, count + 1024));
    setrlimit(RLIMIT_NOFILE, &files);
    std::vector<THalfOpenCaller> callers;
    for (size_t caller = 0; caller < count; ++caller) {
        callers.emplace_back(callee, kStrangersNetwork + 1 + caller % kStrangerAddresses);
    }
    return callers;
}

bool THalfOpenCaller::HasPass() {
    std::array<uint8_t, 512> answer{};
    ssize_t size = 0;
    while ((size = recv(Socket_.Number(), answer.data(), answer.size(), 0)) > 0) {
        const auto datagram = transport::DecodeDatagram({answer.data(), static_cast<size_t>(size)});
        if (const auto* pass = datagram ? std::get_if<transport::TPass>(&*datagram) : nullptr) {
            Pass_ = *pass;
        }
    }
    return Pass_.has_value();
}

void THalfOpenCaller::Ask() {
    if (Pass_) {
        const auto keys = transport::CallerKeys(Pair_, Pass_->Callee);
        SendToCallee(transport::EncodeDatagram(
            transport::TShowPass{.Caller = Pair_.Public, .Proof = Pass_->Proof}));
        SendToCallee(TEnetDatagram(TLayout::Tagged, uint16_t{ENET_PROTOCOL_MAXIMUM_PEER_ID})
                         .ConnectCommand(RandomWord())
                         .Tag(keys->Send, ++Sent_)
                         .Take());
    }
    SendToCallee(transport::EncodeDatagram(transport::KnockFor(RandomWord(), Pair_.Public)));
}

void THalfOpenCaller::SendToCallee(platform::TByteView datagram) const {
    sendto(Socket_.Number(), datagram.data(), datagram.size(), 0,
           reinterpret_cast<const sockaddr*>(&Callee_), sizeof Callee_);
}

}  // namespace tests
