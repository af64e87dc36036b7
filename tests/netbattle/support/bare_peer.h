#pragma once

#include <memory>
#include <vector>

#include "netbattle/delivery/net_piped_player.h"
#include "netbattle/messages/net_message.h"
#include "netbattle/session/network_game.h"
#include "tests/support/manual_time.h"

namespace tests {

// A player in the session with no game behind it, who sends whatever the test likes. It joins the
// session, or creates it when there is none.
struct TBarePeer {
    TBarePeer(TManualTime& time, netbattle::TNetLib library);

    transport::TPlayerId Id() const { return Player->Id(); }

    // Guaranteed to one player, or in sequence and at once to everybody.
    void Say(transport::TPlayerId to, const netbattle::TNetMessage& message);

    // As one transport message to everybody.
    void SendRaw(const platform::TBytes& bytes);

    std::vector<platform::TBytes> Received;
    std::vector<transport::TPlayerId> Created;
    std::vector<transport::TPlayerId> Destroyed;
    netbattle::TNetworkGame Game;
    std::unique_ptr<netbattle::TNetPipedPlayer> Player;
};

}  // namespace tests
