#pragma once

#include <deque>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/netbattle/support/bare_peer.h"
#include "tests/netbattle/support/battle_peer.h"

namespace netbattle {

constexpr auto kHostLostText =
    "You lost connection with the host computer. Gravok Fracas could not coordinate the session. "
    "Please retry.";
constexpr auto kConnectionLostText =
    "You lost your conection to the other players. Please try again later.";

// Whole programs on one manual clock. The first to connect is the host.
class TBattleFixture : public testing::Test {
protected:
    tests::TBattlePeer& AddPeer(const std::string& name, tests::TBattlePeerOptions options = {});

    // Connects a new peer and waits until it sits in its waiting room.
    tests::TBattlePeer& Enter(const std::string& name, tests::TBattlePeerOptions options = {});

    // Enrols "Eve", who has no game and sends what the test likes. She is ready for a start.
    tests::TBarePeer& EnterStranger();

    void PressStart();

    // Presses Start, and waits until every peer that is connected plays.
    void StartBattle();

    // Raises when a minute of the manual clock does not bring it about.
    void RunUntil(const std::function<bool()>& done);
    bool AllConnected(const std::function<bool(tests::TBattlePeer&)>& holds);

    // Long enough for a batch to go out and for the polls to act on it.
    void Settle() { Time.Advance(3000); }

    // The peer is back at its menus and has been told exactly that.
    static void ExpectEndedWith(tests::TBattlePeer& peer, const std::vector<std::string>& messages);

    tests::TManualTime Time;
    tests::TMemoryNetwork Network{Time};
    std::deque<tests::TBattlePeer> Peers;
    std::optional<tests::TBarePeer> Stranger;
};

}  // namespace netbattle
