#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "transport/session/links.h"

struct _ENetHost;   // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer;   // NOLINT(bugprone-reserved-identifier)
struct _ENetEvent;  // NOLINT(bugprone-reserved-identifier)

namespace transport {

// One UDP socket, with ENet's links and the discovery datagrams on it. It has no lock, and only
// Wait may be called beside another operation.
class TEndpoint final : public DLinks {
public:
    static constexpr TIpAddress kEveryInterface = 0;

    // On the first free port of the range; null when there is none.
    static std::unique_ptr<TEndpoint> Bind(TIpAddress ip, TPortRange ports);

    explicit TEndpoint(_ENetHost& host);
    TEndpoint(const TEndpoint&) = delete;
    TEndpoint& operator=(const TEndpoint&) = delete;
    ~TEndpoint() override;

    // Sleeps until something arrives, but not past the moment at which the next Pump is due.
    void Wait() const;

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

private:
    // A full session, and as many callers again.
    static constexpr size_t kMaxLinks = 32;

    struct TSlot {
        TLinkId Link = TLinkId::None;
        size_t Backlog = 0;  // messages that have not been acknowledged
    };

    static int Intercept(_ENetHost* host, _ENetEvent* event);

    void Report(const _ENetEvent& event, DLinkEvents& events);
    void ReportBrokenLinks(DLinkEvents& events);
    void Queue(TLinkId link, platform::TByteView message, uint32_t flags);
    TLinkId NameLink(_ENetPeer& peer);
    _ENetPeer* PeerOf(TLinkId link) const;
    size_t Unfinished() const;

    _ENetHost& Host_;
    std::array<TSlot, kMaxLinks> Slots_;  // by the index of ENet's peer
    uint64_t LinkCount_ = 0;
    std::vector<std::pair<TAddress, platform::TBytes>> Datagrams_;
};

}  // namespace transport
