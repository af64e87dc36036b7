/*
 * Sends one query to every pair of address and port, over and over, and gathers the offers that
 * come back. Run alternates between sending and pumping the endpoint, which hands datagrams to
 * DatagramReceived, and that fills Found_. FindAll sets no Wanted_ and so uses up its whole time,
 * while Find stops at the first offer of the wanted instance.
 */
#include "transport/session/search.h"

#include <algorithm>

namespace transport {
namespace {

// In milliseconds.
constexpr int32_t kQueryInterval = 100;
constexpr int32_t kSearchDuration = 1000;
constexpr int32_t kWaitForHostDuration = 5000;

}  // namespace

TSearch::TSearch(TEndpoint& endpoint, const platform::TClock& clock, const TSessionKey& key,
                 const std::vector<TIpAddress>& ips, TPortRange ports)
    : Endpoint_(endpoint), Clock_(clock), Query_(EncodeDatagram(QueryFor(key))) {
    for (const TIpAddress ip : ips) {
        for (const uint16_t port : ports.Ports()) {
            Targets_.push_back({ip, port});
        }
    }
}

std::vector<TFoundSession> TSearch::FindAll() {
    Run(kSearchDuration);
    return Found_;
}

std::optional<TFoundSession> TSearch::Find(const TGuid& instance) {
    Wanted_ = instance;
    Run(kWaitForHostDuration);
    return Found_.empty() ? std::nullopt : std::optional(Found_.front());
}

void TSearch::Run(int32_t duration) {
    const platform::TTickCount start = Clock_.TickCount();
    // Zero makes the first round of queries go out at once.
    int32_t nextQuery = 0;
    for (int32_t elapsed = 0; elapsed < duration && (!Wanted_ || Found_.empty());
         elapsed = platform::TicksBetween(start, Clock_.TickCount())) {
        if (elapsed >= nextQuery) {
            // Counted from now and not from when the query was due, so a long wait is not followed
            // by a burst of late rounds.
            nextQuery = elapsed + kQueryInterval;
            for (const TAddress target : Targets_) {
                Endpoint_.SendDatagram(target, Query_);
            }
        }
        Endpoint_.Wait();
        Endpoint_.Pump(*this);
    }
}

void TSearch::DatagramReceived(TAddress from, platform::TByteView bytes) {
    const std::optional<TDatagram> datagram = DecodeDatagram(bytes);
    const TOffer* offer = datagram ? std::get_if<TOffer>(&*datagram) : nullptr;
    if (offer == nullptr || (Wanted_ && offer->Instance != *Wanted_)) {
        return;
    }
    // A host may answer several rounds, so offers are told apart by instance, and the first one's
    // address is kept.
    const bool known = std::ranges::any_of(Found_, [&](const TFoundSession& found) {
        return found.Offer.Instance == offer->Instance;
    });
    if (!known && Found_.size() < kMaxFoundSessions) {
        Found_.push_back({*offer, from});
    }
}

}  // namespace transport
