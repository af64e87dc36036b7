#include "tests/netbattle/support/bare_peer.h"

#include <utility>

#include "netbattle/connection/user_interface.h"
#include "tests/netbattle/support/fake_battle_dialogs.h"

namespace tests {

using namespace netbattle;

TBarePeer::TBarePeer(TManualTime& time, TNetLib library)
    : Game(std::move(library),
           {.OnPlayerCreated = [this](TPlayerId id) { Created.push_back(id); },
            .OnPlayerDestroyed = [this](TPlayerId id) { Destroyed.push_back(id); }}) {
    TFakeBattleDialogs dialogs;
    TConnectionTracker tracker;
    TUserInterface userInterface(dialogs, tracker, "Bare", "");
    Game.Open(transport::GameAppGuid, userInterface);
    const auto keep = [this](TPlayerId /*from*/, platform::TByteView message) {
        Received.emplace_back(message.begin(), message.end());
    };
    Player = std::make_unique<TNetPipedPlayer>(Game, time, time,
                                               TNetPipedPlayer::THooks{.OnReceive = keep});
}

void TBarePeer::Say(TPlayerId to, const TNetMessage& message) {
    if (to == kEveryPlayer) {
        Player->Send(to, EncodeMessage(message));
        Player->Flush();
    } else {
        Player->SendGuaranteed(to, EncodeMessage(message));
    }
}

void TBarePeer::SendRaw(const platform::TBytes& bytes) {
    Game.Manager().Send(Id(), kEveryPlayer, bytes.data(), static_cast<uint32_t>(bytes.size()), 0,
                        0);
}

}  // namespace tests
