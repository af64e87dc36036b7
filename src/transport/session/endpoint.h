#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
// Wait may be called beside another operation. A caller is given a link only with a pass that it
// has fetched from this address, and the pass carries the callee's half of an ephemeral key
// exchange. Every datagram of a link then carries its number in its direction and a tag keyed for
// that direction of that link (see docs/protocol.md).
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
    void Answer(TAddress to, size_t askedWith, platform::TByteView datagram) override;
    void Admit(TLinkId link) override;

    // For ENet's checksum hook: seals the datagram that the host is sending, or passes the one that
    // it has received and that was accepted before it saw it. ENet compares what it answers with
    // the field in the datagram's header.
    uint32_t Seal(_ENetHost& host);
    uint32_t Passed() const { return Accepted_; }

private:
    // A full session, and as many callers again.
    static constexpr size_t kMaxLinks = 32;

    // Links of callers who are not yet members, and passes shown, for each address.
    static constexpr size_t kMaxStrangersPerIp = 2;
    static constexpr size_t kMaxShownPasses = 64;
    static constexpr size_t kMaxAllowances = 1024;    // addresses
    static constexpr size_t kMaxDatagramSize = 4096;  // ENet's

    struct TSlot {
        TLinkId Link = TLinkId::None;
        size_t Backlog = 0;      // messages that have not been acknowledged
        uint32_t ConnectId = 0;  // of the link whose keys these are
        uint32_t CalledAt = 0;   // ENet's time, when the link was asked for
        bool Trusted = false;    // dialled by us, or its caller has become a member
        TLinkKeys Keys;
        uint64_t Sent = 0;  // datagrams
        TReplayWindow Received;
        uint32_t HeardAt = 0;     // ENet's time of the last acknowledgement from the other side
        uint32_t HeardBytes = 0;  // what ENet has counted of the other side's since its last count
    };

    // A link dialled, until it is connected.
    struct TCall {
        TLinkId Link = TLinkId::None;
        TAddress Address;
        uint64_t Nonce = 0;
        uint32_t LastKnock = 0;  // ENet's time
        TKeyPair Pair;
        std::optional<TShowPass> Shown;  // once a pass has come
    };

    // A pass that a caller has shown, with the keys that it gives.
    struct TShown {
        TAddress Caller;
        TPublicKey CallerKey{};
        TLinkKeys Keys;
        uint32_t Since = 0;      // ENet's time
        uint32_t ConnectId = 0;  // the only link that the pass is good for, once it has asked
        TReplayWindow Received;
    };

    // What an address may still have now.
    struct TAllowance {
        double Answers = 0;
        double NewLinks = 0;  // passes shown
        uint32_t Last = 0;    // ENet's time
    };

    bool AcceptLinkDatagram(TAddress from, platform::TByteView bytes);
    std::optional<platform::TByteView> Decompressed(platform::TByteView datagram);
    bool AcceptConnectRequest(TAddress from, platform::TByteView bytes);
    TSlot* SlotOf(uint32_t connectId);
    bool Allows(TIpAddress ip, double TAllowance::*bucket);
    bool MayAnswer(TAddress to);
    void HearShownPass(TAddress from, const TShowPass& shown);
    const TKeyPair* OwnKeyFor(TAddress caller, const TShowPass& shown);
    void RenewOwnKeys();
    void Evict(_ENetPeer& peer);

    static int Intercept(_ENetHost* host, _ENetEvent* event);
    void Hear(TAddress from, platform::TByteView bytes);
    void MakeRoomFor(TAddress caller, uint32_t connectId);
    void MakeRoom();
    _ENetPeer* FreePeer() const;
    void Forget(_ENetPeer& peer);
    void Knock(TCall& call);
    void FollowPasses();
    bool Connect(TCall& call, const TPass& pass);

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
    std::vector<TShown> Shown_;
    std::vector<TLinkId> Evicted_;
    std::map<TIpAddress, TAllowance> Allowances_;
    const TLinkKey Secret_;            // of the proofs
    std::array<TKeyPair, 2> OwnKeys_;  // of this period of the proofs and of the one before
    uint32_t OwnKeysPeriod_ = 0;
    uint32_t Accepted_ = 0;  // what ENet is to find in the header of the datagram that it reads
    std::array<uint8_t, kMaxDatagramSize + kTagSize> Sealed_{};
    std::array<uint8_t, kMaxDatagramSize> Plain_{};  // a datagram received, decompressed
};

// In milliseconds: ENet doubles its wait before each repeat of a command, which would freeze a
// battle for seconds on a lossy link. Past the first repeat it waits no longer than kMaxRepeatDelay
// on a link whose other end has acknowledged something within kHeardWithin. One whose other end
// has gone quiet, such as a busy host that dropped the caller without a word, keeps ENet's
// doubling, so that what it repeats does not press the other end.
inline constexpr uint32_t kMaxRepeatDelay = 200;
inline constexpr int32_t kHeardWithin = 500;  // a link in use hears several a second

// Applies that limit to the commands in flight on a link, and has ENet look for what to repeat as
// soon as the earliest of them is due: ENet reckons the link's next time-out from the oldest alone.
// `now` is ENet's time.
void LimitRepeatDelays(_ENetPeer& peer, uint32_t now);

}  // namespace transport
