/*
 * Runs a network battle from gathering the players to its end as a state machine. Start builds the
 * link and the organizer, Poll takes one step at a time, from the timer or from an early posted
 * call, and Stop tears both down. In the usual course the states run from nsStarting through
 * nsOrganizing, nsOrganized and nsPlaying to nsReported; a lost connection or host branches off.
 * Messages enter at MessageGot, which hands them to the organizer while it works and to the
 * session afterwards, and then to the mirror of the player who sent them.
 */
#include "netbattle/gravok_network_game.h"

#include <exception>
#include <utility>

#include "core/players/local_player.h"
#include "core/players/remote_player.h"
#include "netbattle/battle_link.h"
#include "netbattle/organizer/session_organizer.h"
#include "netbattle/session/network_errors.h"
#include "netbattle/streaming/gravok_receiver.h"
#include "netbattle/streaming/gravok_sender.h"

namespace netbattle {
namespace {

using core::EGravokNetworkError;
using core::TNetworkErrorCode;

constexpr int kPollInterval = 500;  // milliseconds

[[noreturn]] void RaiseNotInitialized(TNetworkErrorCode code) {
    throw EGravokNetworkError(code, "Couldn't initialize Network Game");
}

}  // namespace

TGravokNetworkGame::TGravokNetworkGame(TBattleServices services)
    : Services_(std::move(services)),
      Timer_(CoreServices().Tickers.MakeSimpleTimer()),
      EarlyPolls_(CoreServices().MainThread) {
    Timer_->SetInterval(kPollInterval);
    Timer_->SetOnTimer([this] { Poll(); });
}

TGravokNetworkGame::~TGravokNetworkGame() = default;

std::unique_ptr<core::TGravokPipe> TGravokNetworkGame::MakePipe(core::TWarFrame& frame) {
    // A mirror frame gets a receiver tied to Mirrors_, where MessageGot looks up senders. For
    // other frames the sender's messages go to every player, and Send drops them while IsConnected
    // is false.
    if (frame.Kind() == core::TFrameKind::Mirror) {
        return std::make_unique<TGravokReceiver>(Mirrors_);
    }
    return std::make_unique<TGravokSender>(
        [this](const TNetMessage& message) { Send(kEveryPlayer, message); });
}

void TGravokNetworkGame::Start() {
    // Saved before anything can fail, because Stop puts it back and also runs when Connect throws.
    SavedSkill_ = Game().Skill();
    // Set directly, as SetState does nothing while Active_ is false.
    State_ = nsStarting;
    try {
        Connect();
    } catch (...) {
        Stop();
        throw;
    }
    // Copied now, since BeginBattle destroys the organizer while SessionMessage goes on using
    // IsHost_.
    IsHost_ = Organizer_->IsHost();
    Rounds_ = Organizer_->Rounds();
    // Must come before the first poll, as SetState and the call posted by PollSoon both check it.
    Active_ = true;
    Timer_->SetEnabled(true);
    PollSoon();
}

void TGravokNetworkGame::Connect() {
    // A program that a lobby started has no purpose without that battle. Later ones are the user's.
    const bool forLobby = std::exchange(Services_.LobbyLaunched, false);
    try {
        Link_ = std::make_unique<TBattleLink>(
            Services_, Mirrors_,
            [this](TPlayerId from, const TNetMessage& message) { MessageGot(from, message); });
        // The organizer gets a reference to the link, so the link is made first, and Stop destroys
        // the two the other way round.
        Organizer_ = std::make_unique<TSessionOrganizer>(TOrganizerContext{.Services = Services_,
                                                                           .Core = CoreServices(),
                                                                           .Config = Config(),
                                                                           .Game = Game(),
                                                                           .Link = *Link_,
                                                                           .Mirrors = Mirrors_,
                                                                           .Tracker = Tracker_});
        Organizer_->Organize();
    } catch (const EGravokNetworkError&) {
        // Already has its own code, so it passes unchanged. Handlers are tried in order, which is
        // why std::exception must stay last.
        throw;
    } catch (const EBadNetworkLibrary&) {
        RaiseNotInitialized(TNetworkErrorCode::MissingLibrary);
    } catch (const EConnectionError&) {
        if (forLobby) {
            // Even then the error is raised below, so that Start still cleans up through Stop.
            Services_.Window.Terminate();
        }
        RaiseNotInitialized(TNetworkErrorCode::Cancelled);
    } catch (const ECannotCreatePlayer&) {
        RaiseNotInitialized(TNetworkErrorCode::NoLocalPlayer);
    } catch (const std::exception&) {
        RaiseNotInitialized(TNetworkErrorCode::Failed);
    }
}

void TGravokNetworkGame::Stop() {
    Timer_->SetEnabled(false);
    // Set directly, since SetState would hold on to nsReported. Posted calls that come later see
    // nsIdle and do nothing.
    State_ = nsIdle;
    Active_ = false;
    Organizer_.reset();
    Link_.reset();
    Game().SetSkill(SavedSkill_);
}

bool TGravokNetworkGame::Admitted() const {
    return Organizer_ && Organizer_->Admitted();
}

// The user may ask for the next battle at once, so this one does not wait for the timer to end.
void TGravokNetworkGame::ReportShown() {
    SetState(nsReported);
    EarlyPolls_.Post([this] {
        // Stop may have come first, and then there is nothing left to end.
        if (State_ == nsReported) {
            Poll();
        }
    });
}

// Nothing may keep a battle whose report has been shown from ending.
void TGravokNetworkGame::SetState(TNetState state) {
    if (!Active_ || State_ == nsReported) {
        return;
    }
    State_ = state;
    if (state == nsConnectionLost) {
        // BeginBattle switches the timer off, and without it no poll would come to end the battle.
        Timer_->SetEnabled(true);
    }
}

void TGravokNetworkGame::Poll() {
    switch (State_) {
        case nsStarting:
            SetState(nsOrganizing);
            return PollSoon();
        case nsOrganizing:
            return PollOrganizer();
        case nsOrganized:
            return BeginBattle();
        case nsReported:
            return Services_.Window.SetGameMode(core::gmEmpty);
        case nsConnectionLost:
            return EndLostBattle();
        case nsHostLost:
            return EndWithMessage(
                "You lost connection with the host computer. Gravok Fracas could not coordinate "
                "the session. Please retry.");
        default:
            return;
    }
}

// The waiting room lists a newcomer, and drops one who has gone, as soon as the news is in, rather
// than at the next tick.
void TGravokNetworkGame::PollSoon() {
    // News that comes in bunches costs one poll: with a call already queued, further requests
    // return here.
    if (std::exchange(PollPosted_, true)) {
        return;
    }
    EarlyPolls_.Post([this] {
        // Cleared before Poll, which may call PollSoon again; cleared after it, that request would
        // be lost.
        PollPosted_ = false;
        // By now the battle may have stopped or moved on. From nsOrganized the next step is left
        // to the timer.
        if (Active_ && (State_ == nsStarting || State_ == nsOrganizing)) {
            Poll();
        }
    });
}

void TGravokNetworkGame::PollOrganizer() {
    try {
        const TOrganizerState before = Organizer_->State();
        const TOrganizerState state = Organizer_->Poll();
        if (state == osWaitingRoom && before != osWaitingRoom) {
            PollSoon();
        }
        if (state == osDone) {
            // BeginBattle follows at the next tick, up to 500 milliseconds later.
            SetState(nsOrganized);
        } else if (state == osLost || state == osHostLost) {
            SetState(state == osLost ? nsConnectionLost : nsHostLost);
        }
    } catch (const EGravokNetworkError& error) {
        if (error.Code == TNetworkErrorCode::SomeoneOut) {
            EndWithMessage(
                "Someone got out of the synchronization process. Gravok Fracas could not "
                "coordinate the session. Please retry.");
        } else {
            Services_.Window.SetGameMode(core::gmEmpty);
        }
    }
}

void TGravokNetworkGame::BeginBattle() {
    // Off before NewGame: a connection lost during that call switches the timer on again, and this
    // must not undo it.
    Timer_->SetEnabled(false);
    Organizer_.reset();
    Game().AssignPanels();
    Services_.Window.NewGame();
    // A state that has changed meanwhile, say to nsConnectionLost, must not be overwritten by
    // nsPlaying.
    if (State_ == nsOrganized) {
        SetState(nsPlaying);
    }
}

// A game that is over has its report to come, and ends the usual way.
void TGravokNetworkGame::EndLostBattle() {
    if (Game().State() == core::gsOver) {
        // The timer stays on, and polls change nothing until ReportShown moves the state on.
        return;
    }
    const core::TScorer& scorer = Game().LocalPlayer()->Scorer();
    // Earnings count just with a score above zero: a score of 0 with earnings of 300 pays nothing
    // and picks the shorter message.
    const int32_t earnings = scorer.Score() > 0 ? scorer.Earnings() : 0;
    Config().Player().AddMoney(earnings);
    // Spelt as meant: players know these messages by their text.
    EndWithMessage(earnings > 0
                       ? "You lost your conection to the other players, but you will not lose the "
                         "money you have won so far. Please try again later."
                       : "You lost your conection to the other players. Please try again later.");
}

void TGravokNetworkGame::EndWithMessage(const std::string& text) {
    Services_.Window.SetGameMode(core::gmEmpty);
    Services_.Window.RestoreScreen();
    CoreServices().Messages.Show(platform::TMessageKind::Information, text);
}

void TGravokNetworkGame::PublishData(const core::TPublishedPlayerData& data) {
    Link_->PublishData(data);
}

void TGravokNetworkGame::Send(TPlayerId to, const TNetMessage& message) {
    if (IsConnected()) {
        Link_->Send(to, message);
    }
}

// For a player's last words: its board has stopped, so nothing would fill the batch.
void TGravokNetworkGame::BroadcastNow(const TNetMessage& message) {
    if (IsConnected()) {
        Link_->Send(kEveryPlayer, message);
        Link_->Flush();
    }
}

void TGravokNetworkGame::SendAttackMessage(core::TGravokRemotePlayer& target,
                                           const core::TAttack& attack) {
    Send(TGravokReceiver::Of(target).Peer(),
         {.Kind = TM_Attack, .Event = {core::evAttack, attack}});
}

void TGravokNetworkGame::SendTargetingMessage(core::TGravokRemotePlayer& target, bool targeted) {
    Send(TGravokReceiver::Of(target).Peer(), {targeted ? TM_TargetOn : TM_TargetOff});
}

void TGravokNetworkGame::SendQuitMessage() {
    BroadcastNow({TM_PlayerQuit});
}

void TGravokNetworkGame::SendDeathMessage() {
    const int index = Game().IndexOfPlayer(*Game().LocalPlayer());
    core::TPlayerTiming timing = Game().GetPlayerTiming(index);
    // One tick goes into both the local timing and the message, so that the peers are told the
    // same moment this side records.
    timing.DeathTick = AsDeathTick(Services_.Clock.TickCount());
    Game().SetPlayerTiming(index, timing);
    BroadcastNow({.Kind = TM_PlayerDied, .Tick = timing.DeathTick});
}

platform::TTickCount TGravokNetworkGame::DeathTick(core::TGravokRemotePlayer& player) {
    return TGravokReceiver::Of(player).DeathTick();
}

void TGravokNetworkGame::MessageGot(TPlayerId from, const TNetMessage& message) {
    // The organizer may still exist after it is done, until BeginBattle; news then goes to the
    // session already.
    if (Organizer_ && Organizer_->State() != osDone) {
        Organizer_->MessageGot(from, message);
        if (Organizer_->State() <= osWaitingRoom &&
            (message.Kind == TM_PlayerCreated || message.Kind == TM_PlayerDestroyed ||
             message.Kind == TM_PlayerDataChanged || message.Kind == TM_Admitted)) {
            PollSoon();
        }
    } else {
        SessionMessage(from, message.Kind);
    }
    // Messages from a player already marked as gone, or from one without a mirror, go no further.
    if (TGravokReceiver* peer = Mirrors_.Find(from); peer != nullptr && !peer->IsGone()) {
        PeerMessage(*peer, message);
    }
}

void TGravokNetworkGame::SessionMessage(TPlayerId from, TNetKind kind) {
    // A lost message counts as a lost connection when it concerns a mirrored player; for others it
    // is ignored.
    if (kind == TM_SessionLost || (kind == TM_MessageLost && Mirrors_.Find(from) != nullptr)) {
        SetState(nsConnectionLost);
    } else if (kind == TM_BecameHost) {
        IsHost_ = true;
    } else if (kind == TM_PlayerCreated && IsHost_) {
        // No player joins a running battle. This ends its wait.
        Link_->SecureSend(from, {TM_HostLost});
    }
}

void TGravokNetworkGame::PeerMessage(TGravokReceiver& from, const TNetMessage& message) {
    using enum TReceiverState;
    switch (message.Kind) {
        case TM_Attack:
            // nsOrganized counts too, because a peer may have begun while this side waits for its
            // next tick. An attack that QueueAttack refuses marks its sender as having left.
            if ((State_ == nsOrganized || State_ == nsPlaying) &&
                !Game().QueueAttack(message.Event.Attack())) {
                from.SetState(Left);
            }
            return;
        case TM_TargetOn:
            return from.SetState(TargetsMeOn);
        case TM_TargetOff:
            return from.SetState(TargetsMeOff);
        case TM_PlayerDied:
            return from.Died(message.Tick);
        case TM_PlayerQuit:
            return from.SetState(Quit);
        case TM_PlayerDestroyed:
            return from.SetState(Left);
        case TM_GameStarted:
            return Game().SetPlayerTiming(Game().IndexOfPlayer(from.Player()),
                                          {.StartTick = message.Tick});
        case TM_PlayerDataChanged:
            return RereadData(from);
        default:
            return;
    }
}

void TGravokNetworkGame::RereadData(TGravokReceiver& peer) {
    // A player who can no longer be asked has left, and what it sent before that is still to come.
    const auto bytes = Link_->Transport().GetData(peer.Peer(), transport::kMaxPlayerDataSize);
    if (!bytes) {
        return;
    }
    // Bytes that do not decode mean the peer is treated as having left, and no new data are set.
    if (auto data = core::DecodePlayerData(*bytes)) {
        peer.Player().SetRemoteData(std::move(*data));
    } else {
        peer.SetState(TReceiverState::Left);
    }
}

}  // namespace netbattle
