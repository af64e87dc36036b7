#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "transport/session/discovery.h"
#include "transport/session/link_tags.h"
#include "transport/session/links.h"

struct _ENetHost;   // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer;   // NOLINT(bugprone-reserved-identifier)
struct _ENetEvent;  // NOLINT(bugprone-reserved-identifier)

namespace transport {

// One UDP socket, with ENet's links and the discovery datagrams on it. It has no lock, and only
// Wait may be called beside another operation. Every datagram of a link carries a tag keyed for
// that link, and a caller is given a link only with a cookie that it has fetched from this address.
class TEndpoint final : public DLinks {
public:
    static constexpr TIpAddress kEveryInterface = 0;

    // On the first free port of the range; null when there is none.
    static std::unique_ptr<TEndpoint> Bind(TIpAddress ip, TPortRange ports);

    explicit TEndpoint(_ENetHost& host);
    TEndpoint(const TEndpoint&) = delete;
    TEndpoint& operator=(const TEndpoint&) = delete;
    ~TEndpoint() override;

    // In milliseconds.
    static constexpr int32_t kPumpInterval = 25;

    // Sleeps until something arrives, but no longer than that. True when something has.
    bool Wait(int32_t most = kPumpInterval) const;

    // In milliseconds, from now: when ENet's own timers next want a Pump, to repeat, to ping or
    // to knock again, at most `most`.
    int32_t UntilDue(int32_t most) const;

    // Sends, repeats and receives what it can without waiting.
    void Pump(DLinkEvents& events);

    // Sends what is queued.
    void Flush();

    // Ends every link after all that was sent on it has arrived, or nothing moves any more.
    void Leave(const platform::TClock& clock);

    TLinkId Dial(TAddress address) override;
    void Send(TLinkId link, platform::TByteView message) override;
    void SendLossy(TLinkId link, platform::TByteView message) override;
    void Drop(TLinkId link, TLinkEnd reason) override;
    void SendDatagram(TAddress to, platform::TByteView datagram) override;

    // That of the link that ENet numbered so: the key of a datagram's tag.
    const TLinkKey& KeyOf(uint32_t connectId);

private:
    // A full session, and as many callers again.
    static constexpr size_t kMaxLinks = 32;

    struct TSlot {
        TLinkId Link = TLinkId::None;
        size_t Backlog = 0;       // messages that have not been acknowledged
        uint32_t KeyedFor = 0;    // the connect id of the link whose key this is
        uint32_t CalledAt = 0;    // ENet's time, when the link was asked for
        uint32_t HeardAt = 0;     // ENet's time of the last acknowledgement from the other side
        uint32_t HeardBytes = 0;  // what ENet has counted of the other side's since its last count
        TLinkKey Key{};
    };

    // A link dialled that waits for its pass.
    struct TCall {
        TLinkId Link = TLinkId::None;
        TAddress Address;
        uint64_t Nonce = 0;
        uint32_t LastKnock = 0;  // ENet's time
    };

    static int Intercept(_ENetHost* host, _ENetEvent* event);
    void Hear(TAddress from, platform::TByteView bytes);
    bool IsInvited(TAddress caller, uint32_t cookie) const;
    void MakeRoomFor(TAddress caller, uint32_t connectId);
    void MakeRoom();
    _ENetPeer* FreePeer() const;
    void Forget(_ENetPeer& peer);
    void Knock(TCall& call);
    void FollowPasses();
    bool Connect(const TCall& call, uint32_t cookie);

    void Report(const _ENetEvent& event, DLinkEvents& events);
    void ReportBrokenLinks(DLinkEvents& events);
    void ReportHeardLinks(DLinkEvents& events);
    void Queue(TLinkId link, platform::TByteView message, uint32_t flags);
    TLinkId NameLink(_ENetPeer& peer);
    _ENetPeer* PeerOf(TLinkId link) const;
    size_t Unfinished() const;

    _ENetHost& Host_;
    std::array<TSlot, kMaxLinks> Slots_;  // by the index of ENet's peer
    uint64_t LinkCount_ = 0;
    std::vector<std::pair<TAddress, platform::TBytes>> Datagrams_;
    std::vector<TCall> Calls_;
    std::vector<std::pair<TAddress, TPass>> Passes_;
    const TLinkKey Secret_;  // of the cookies
};

}  // namespace transport
