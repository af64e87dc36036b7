#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "netbattle/session/net_lib.h"
#include "platform/bytes.h"
#include "tests/support/manual_time.h"
#include "transport/api/transport_api.h"

namespace tests {

struct TSentMessage {
    transport::TPlayerId From = 0;
    transport::TPlayerId To = 0;
    platform::TBytes Bytes;
    bool HighPriority = false;
    bool Guaranteed = false;
};

// A transport without sockets or threads, on the manual clock. It has room for one session.
class TMemoryNetwork {
public:
    static constexpr int kLatency = 10;  // milliseconds

    explicit TMemoryNetwork(TManualTime& time);
    ~TMemoryNetwork();

    // With `lobby`, whose texts must stay valid, its managers connect as a lobby has told them.
    netbattle::TNetLib Library(std::optional<transport::TLobbySettings> lobby = std::nullopt);

    // The player's process vanishes for the others, and hears nothing more.
    void Kill(transport::TPlayerId player);

    // The player is told that its session is lost, and vanishes for the others.
    void CutOff(transport::TPlayerId player);

    // The id that the player created last has.
    transport::TPlayerId NewestPlayer() const { return LastId_; }

    // The delay of each copy of a message that reaches a player; none loses it.
    std::function<std::vector<int>(const TSentMessage&, transport::TPlayerId receiver)> Link;

    int SendsToFail = 0;
    std::vector<TSentMessage> Sent;

private:
    class TManager;
    using TEvent = std::function<void(transport::DEventAdvise&)>;

    TManager* Find(transport::TPlayerId player) const;
    void Deliver(TManager& receiver, int delay, TEvent event);
    void TellOthers(const TManager& subject, const TEvent& event);
    void Leave(TManager& manager);
    void DeliverDue();

    TManualTime& Time_;
    std::vector<TManager*> Members_;  // the host first
    std::string SessionName_;
    int MaxPlayers_ = 0;
    transport::TPlayerId LastId_ = 0;
    int64_t Now_ = 0;
    std::multimap<int64_t, std::pair<TManager*, TEvent>> InFlight_;  // by time of arrival
    std::unique_ptr<platform::TTimerHandle> Timer_;
};

}  // namespace tests
