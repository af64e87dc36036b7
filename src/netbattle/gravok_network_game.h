/*
 * Connects the core game with the services, the transport link and the peers' mirror boards for
 * the length of a battle. The core drives it through the overridden methods, and State_ records
 * how far the battle has come, from organising through play to the report or a loss. Link_ carries
 * the messages and Organizer_ handles the time before play, while Tracker_ and Mirrors_ outlast
 * both of them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/game/network_game.h"
#include "media/timing/ticker.h"
#include "netbattle/battle_services.h"
#include "netbattle/connection/connection_tracker.h"
#include "netbattle/messages/net_message.h"
#include "netbattle/streaming/mirrors.h"
#include "platform/mailbox.h"

namespace netbattle {

class TBattleLink;
class TSessionOrganizer;

// The order of the values matters, because IsConnected compares them as a range. A new state has
// to go on the proper side of nsOrganizing and nsOver.
enum class TNetState : uint8_t {
    nsIdle,
    nsStarting,
    nsOrganizing,
    nsOrganized,
    nsPlaying,
    nsOver,
    nsReported,
    nsConnectionLost,
    nsHostLost,
};
using enum TNetState;

// Runs one network battle after another: has the session organised, starts the game, carries the
// battle's messages, and takes the game out of the network mode again, saying why if need be.
class TGravokNetworkGame : public core::DNetworkGame {
public:
    explicit TGravokNetworkGame(TBattleServices services);
    // Defined out of line because TBattleLink and TSessionOrganizer are only forward-declared
    // here, and the unique_ptr members need the complete types to delete them.
    ~TGravokNetworkGame() override;

    TNetState State() const { return State_; }

    // Of the latest battle, as chosen in the wizard.
    const std::string& SessionName() const { return Tracker_.SessionName; }

    std::unique_ptr<core::TGravokPipe> MakePipe(core::TWarFrame& frame) override;

    void Start() override;
    void Stop() override;
    bool Active() const override { return Active_; }
    int32_t Rounds() const override { return Rounds_; }
    bool Admitted() const override;
    // Merely moves the state on. nsOver still counts as connected, so the link is not given up by
    // this call.
    void GameEnded() override { SetState(nsOver); }
    void ReportShown() override;

    void PublishData(const core::TPublishedPlayerData& data) override;
    void SendAttackMessage(core::TGravokRemotePlayer& target, const core::TAttack& attack) override;
    void SendTargetingMessage(core::TGravokRemotePlayer& target, bool targeted) override;
    void SendQuitMessage() override;
    void SendDeathMessage() override;
    platform::TTickCount DeathTick(core::TGravokRemotePlayer& player) override;

private:
    void Connect();
    void SetState(TNetState state);

    void Poll();
    void PollSoon();
    void PollOrganizer();
    void BeginBattle();
    void EndLostBattle();
    void EndWithMessage(const std::string& text);

    // True for nsOrganizing, nsOrganized, nsPlaying and nsOver. It is false before organising
    // begins, and also for nsReported and the two lost states, which come after nsOver in the
    // enumeration.
    bool IsConnected() const { return State_ >= nsOrganizing && State_ <= nsOver; }
    void Send(TPlayerId to, const TNetMessage& message);
    void BroadcastNow(const TNetMessage& message);

    void MessageGot(TPlayerId from, const TNetMessage& message);
    void SessionMessage(TPlayerId from, TNetKind kind);
    void PeerMessage(TGravokReceiver& from, const TNetMessage& message);
    void RereadData(TGravokReceiver& peer);

    core::TGame& Game() const { return Services_.Core.Game(); }
    const core::TCoreServices& CoreServices() const { return Services_.Core.Services(); }
    core::TCurrentConfig& Config() const { return Services_.Core.CurrentConfig(); }

    TBattleServices Services_;
    TMirrors Mirrors_;
    TConnectionTracker Tracker_;
    TNetState State_ = nsIdle;
    bool Active_ = false;
    bool IsHost_ = false;
    int32_t Rounds_ = 1;
    core::TSkill SavedSkill_ = core::TSkill::Normal;
    std::unique_ptr<media::TTicker> Timer_;
    platform::TMailbox EarlyPolls_;
    bool PollPosted_ = false;
    // Members are destroyed in reverse order of declaration, so the organizer goes first, then the
    // link, and both go while the tracker, the mirrors and the services still exist. Keep this
    // order when adding members.
    std::unique_ptr<TBattleLink> Link_;
    std::unique_ptr<TSessionOrganizer> Organizer_;
};

}  // namespace netbattle
