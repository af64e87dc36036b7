#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "transport/session/discovery.h"
#include "transport/session/endpoint.h"

namespace transport {

constexpr size_t kMaxFoundSessions = 10;

struct TFoundSession {
    TOffer Offer;
    TAddress Host;
};

// Asks every port of some computers or networks for sessions that take newcomers.
class TSearch final : private DLinkEvents {
public:
    TSearch(TEndpoint& endpoint, const platform::TClock& clock, const TSessionKey& key,
            const std::vector<TIpAddress>& ips, TPortRange ports);

    // Takes a second.
    std::vector<TFoundSession> FindAll();

    // Waits some seconds for it, because its host may still be starting.
    std::optional<TFoundSession> Find(const TGuid& instance);

private:
    void Run(int32_t duration);

    void Connected(TLinkId link, TAddress) override { Endpoint_.Drop(link, TLinkEnd::Dropped); }
    void Received(TLinkId, platform::TByteView) override {}
    void Closed(TLinkId, TLinkEnd) override {}
    void DatagramReceived(TAddress from, platform::TByteView bytes) override;
    void SocketFailed() override {}

    TEndpoint& Endpoint_;
    const platform::TClock& Clock_;
    platform::TBytes Query_;
    std::vector<TAddress> Targets_;
    std::optional<TGuid> Wanted_;
    std::vector<TFoundSession> Found_;
};

}  // namespace transport
