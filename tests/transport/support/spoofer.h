#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <netinet/in.h>

#include "platform/bytes.h"
#include "platform/file_descriptor.h"
#include "transport/session/address.h"
#include "transport/session/discovery.h"
#include "transport/session/link_tags.h"
#include "transport/session/messages.h"

// A stranger who cannot read the wire, but sends from any address with a raw socket.
namespace tests {

// Runs the current test again in a process with a network of its own, where it may use raw
// sockets, and the test's body there. Skips where no such network can be made.
void InOwnNetwork(const std::function<void()>& test);

// Builds before links had tags had no room for one in the header; a stranger tries both layouts.
enum class TLayout { Untagged, Tagged };
inline constexpr std::array kLayouts{TLayout::Untagged, TLayout::Tagged};

inline constexpr int kEnetPeerIds = 32;  // as many as an endpoint has links
inline constexpr int kEnetSessionIds = 4;

// An ENet datagram: the header for the link that it claims to be on, then commands. ENet's numbers
// are big-endian.
class TEnetDatagram {
public:
    // Of a link, whose key the stranger does not know.
    TEnetDatagram(TLayout layout, int peer, int session);

    // For no link: a connect request, with a tag made up by a stranger who has no pass.
    static platform::TBytes ConnectRequest(TLayout layout);

    // For no link.
    TEnetDatagram(TLayout layout, uint16_t peerField);

    TEnetDatagram& Command(int kind, int flags, uint16_t sequence, uint8_t channel = 0);
    TEnetDatagram& ConnectCommand(uint32_t connectId);
    // Ends a connect request: with the key, in the number's field and a right tag for that number;
    // with a tag made up without.
    TEnetDatagram& Tag(const std::optional<transport::TLinkKey>& key = {}, uint64_t sequence = 1);
    TEnetDatagram& U16(uint16_t value);
    TEnetDatagram& U32(uint32_t value);
    TEnetDatagram& Message(const transport::TMessage& message);
    platform::TBytes Take() { return Writer_.Take(); }

private:
    platform::TByteWriter Writer_;
};

// Sends UDP from any port of loopback, and hears every datagram that arrives there.
class TSpoofer {
public:
    TSpoofer();

    // As it is on the wire: the IP and UDP headers and what they carry.
    using TPacket = platform::TBytes;

    void Send(uint16_t from, uint16_t to, platform::TByteView payload) const;
    void Replay(const TPacket& packet) const;

    // Keeps what arrives at the ports from `firstPort` on until the stop, up to a limit.
    void Record(uint16_t firstPort, int portCount, const std::atomic<bool>& stop);

    static constexpr size_t kMaxRecorded = 20000;
    std::vector<TPacket> Recorded;

private:
    platform::TFileDescriptor Sender_;
    platform::TFileDescriptor Listener_;
};

// Addresses of loopback, 127.0.1.1 and on, that only strangers use: an answer to one address is
// limited in rate, and the genuine callers of a test keep 127.0.0.1.
inline constexpr transport::TIpAddress kStrangersNetwork = 0x7F000100;
inline constexpr uint32_t kStrangerAddresses = 64;

// A caller at a real address of loopback, who fetches passes, shows them and asks for links without
// ever acknowledging the answer.
class THalfOpenCaller {
public:
    THalfOpenCaller(transport::TAddress callee, transport::TIpAddress own);

    // As many, from as many ports of the strangers' addresses.
    static std::vector<THalfOpenCaller> Many(transport::TAddress callee, size_t count);

    // Reads the answers that have come; true once there has been a pass.
    bool HasPass();
    // With the last pass, and for a new one.
    void Ask();

private:
    void SendToCallee(platform::TByteView datagram) const;

    platform::TFileDescriptor Socket_;
    sockaddr_in Callee_;
    transport::TKeyPair Pair_;
    std::optional<transport::TPass> Pass_;
    uint64_t Sent_ = 0;
};

}  // namespace tests
