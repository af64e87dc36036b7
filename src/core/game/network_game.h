#pragma once

#include <cstdint>

#include "core/events/handler_event.h"
#include "core/frame/gravok_pipe.h"
#include "core/players/published_player_data.h"
#include "platform/clock.h"

namespace core {

class TGravokRemotePlayer;

// What the game and its players ask of the network battle. It makes the pipe of every frame, in
// the local modes too, and must outlive the game.
class DNetworkGame : public TPipeFactory {
public:
    // Blocks while the user opens or joins a session. The game has no players meanwhile, and adds
    // the local one afterwards. Raises EGravokNetworkError.
    virtual void Start() = 0;

    // The players are destroyed right afterwards.
    virtual void Stop() = 0;

    // Between Start and Stop.
    virtual bool Active() const = 0;

    // The lives of each player.
    virtual int32_t Rounds() const = 0;

    // Whether the host has admitted this player.
    virtual bool Admitted() const = 0;

    // GameEnded may be called from inside any board's tick. ReportShown follows from the message
    // loop, once the user has closed the report.
    virtual void GameEnded() = 0;
    virtual void ReportShown() = 0;

    // The game calls these only while Active.
    virtual void PublishData(const TPublishedPlayerData& data) = 0;
    virtual void SendAttackMessage(TGravokRemotePlayer& target, const TAttack& attack) = 0;
    virtual void SendTargetingMessage(TGravokRemotePlayer& target, bool targeted) = 0;
    virtual void SendQuitMessage() = 0;

    // Also records the local player's DeathTick.
    virtual void SendDeathMessage() = 0;

    // When the peer said that it died, by the peer's own clock.
    virtual platform::TTickCount DeathTick(TGravokRemotePlayer& player) = 0;
};

}  // namespace core
