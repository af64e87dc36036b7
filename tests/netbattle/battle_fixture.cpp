/*
 * Drives whole peers through connecting, starting and ending a battle by advancing one manual
 * clock. Enter connects a peer and expects its room to be open after a while; StartBattle needs
 * that room, presses the host's button and runs the clock until the connected peers play. Failed
 * expectations are reported to the running test, while a hang raises.
 */
#include "tests/netbattle/battle_fixture.h"

#include <algorithm>

namespace netbattle {

using tests::TBattlePeer;

TBattlePeer& TBattleFixture::AddPeer(const std::string& name, tests::TBattlePeerOptions options) {
    options.Core.PlayerName = name;
    // Seeds 1, 2, 3 in the order of adding: different for each peer, the same in every run.
    options.Core.Seed = static_cast<int32_t>(Peers.size()) + 1;
    return Peers.emplace_back(Time, Network, options);
}

TBattlePeer& TBattleFixture::Enter(const std::string& name, tests::TBattlePeerOptions options) {
    TBattlePeer& peer = AddPeer(name, std::move(options));
    EXPECT_TRUE(peer.Connect());
    Settle();
    EXPECT_TRUE(peer.Dialogs.Room);
    return peer;
}

tests::TBarePeer& TBattleFixture::EnterStranger() {
    Stranger.emplace(Time, Network.Library());
    Stranger->Player->SetData(core::EncodePlayerData({.Name = "Eve", .Admitted = true}));
    Settle();
    return *Stranger;
}

void TBattleFixture::PressStart() {
    Peers.front().Dialogs.Room.value().Pressed = DWaitingRoom::TResult::Start;
}

void TBattleFixture::StartBattle() {
    PressStart();
    RunUntil([this] {
        if (Stranger) {
            // Repeated at every poll, as the stranger has no program that would answer the host.
            Stranger->Say(Peers.front().Id, {TM_SlaveReady});
            Stranger->Say(Peers.front().Id, {TM_EchoResponse});
        }
        return AllConnected([](TBattlePeer& peer) { return peer.State() == nsPlaying; });
    });
}

void TBattleFixture::RunUntil(const std::function<bool()>& done) {
    if (!Time.ProcessMessagesUntil(done, 60000)) {
        throw platform::EError("The battle hangs");
    }
}

bool TBattleFixture::AllConnected(const std::function<bool(TBattlePeer&)>& holds) {
    // Idle peers are passed over, so the result is also true when none is connected.
    return std::ranges::all_of(
        Peers, [&](TBattlePeer& peer) { return peer.State() == nsIdle || holds(peer); });
}

void TBattleFixture::ExpectEndedWith(TBattlePeer& peer, const std::vector<std::string>& messages) {
    SCOPED_TRACE(peer.Name());
    EXPECT_EQ(peer.Messages.Shown, messages);
    EXPECT_EQ(peer.State(), nsIdle);
    EXPECT_EQ(peer.Game().Mode(), core::gmEmpty);
    EXPECT_FALSE(peer.Dialogs.Room || peer.Dialogs.PleaseWait || peer.Dialogs.MainWindowLocked ||
                 peer.Shell.PlayScreen);
}

}  // namespace netbattle
