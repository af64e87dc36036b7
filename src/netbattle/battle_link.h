#pragma once

#include <functional>
#include <optional>

#include "core/players/published_player_data.h"
#include "netbattle/battle_services.h"
#include "netbattle/delivery/net_piped_player.h"
#include "netbattle/messages/net_message.h"
#include "netbattle/session/network_game.h"
#include "netbattle/streaming/mirrors.h"
#include "platform/mailbox.h"

namespace netbattle {

// One battle's connection, as the main thread sees it. Board events go straight to their mirrors.
// Every other message and every session event comes through one queue, from the first moment to
// the last, so nothing is lost or overtaken when the organizer hands over to the battle.
//
// Sending never raises: what fails three times comes back as TM_SessionLost.
class TBattleLink {
public:
    // `from` is kEveryPlayer for an event that concerns no single player.
    using THandler = std::function<void(TPlayerId from, const TNetMessage& message)>;

    TBattleLink(const TBattleServices& services, const TMirrors& mirrors, THandler handler);

    TNetworkGame& Transport() { return Transport_; }

    // Once the transport is open. Nothing is sent before. Raises ECannotCreatePlayer.
    void CreateLocalPlayer();

    // In sequence, with the next batch.
    void Send(TPlayerId to, const TNetMessage& message);
    void Flush();

    // Guaranteed and at once.
    void SecureSend(TPlayerId to, const TNetMessage& message);
    void SendToAll(const TNetMessage& message);

    void PublishData(const core::TPublishedPlayerData& data);

    // Nothing unless the player has published a record that is in order.
    std::optional<core::TPublishedPlayerData> ReadData(TPlayerId player) const;

private:
    TSessionHooks SessionHooks();
    void Receive(TPlayerId from, platform::TByteView bytes);
    void Post(TPlayerId from, TNetMessage message);
    void Attempt(const std::function<void(TNetPipedPlayer&)>& send);

    const TBattleServices& Services_;
    const TMirrors& Mirrors_;
    THandler Handler_;
    platform::TMailbox Mailbox_;
    TNetworkGame Transport_;
    std::optional<TNetPipedPlayer> LocalPlayer_;
};

}  // namespace netbattle
