/*
 * Takes a session from the connect dialogs to the moment the boards start. Organize blocks until
 * the transport is open and, for a joiner, the host has passed CheckHost; after that Poll moves
 * State_ on by one step per call. Messages come in through MessageGot: some set flags that the
 * next PollWaitingRoom reads, others end the work at once through SetState. Organize has to come
 * first, since Poll does nothing in osOpening.
 */
#include "netbattle/organizer/session_organizer.h"

#include <chrono>
#include <future>
#include <optional>

#include "core/players/local_player.h"
#include "netbattle/connection/asked_on_main_thread.h"
#include "netbattle/connection/user_interface.h"
#include "netbattle/organizer/host_check.h"
#include "netbattle/organizer/synchro_owner.h"
#include "netbattle/session/network_errors.h"
#include "netbattle/streaming/gravok_receiver.h"

namespace netbattle {
namespace {

using core::EGravokNetworkError;
using core::TNetworkErrorCode;
using namespace std::chrono_literals;

// How long the windows go on between two looks at a connection that is being made.
constexpr int kOpenSlice = 1000;  // milliseconds

[[noreturn]] void RaiseCancelled() {
    throw EGravokNetworkError(TNetworkErrorCode::Cancelled, "NetworkGame cancelled");
}

}  // namespace

TSessionOrganizer::TSessionOrganizer(const TOrganizerContext& context)
    : Context_(context), MainWindowLock_(context.Services.Dialogs.LockMainWindow()) {}

void TSessionOrganizer::Organize() {
    OpenTransport();
    HostFlag_ = Context_.Link.Transport().IsHost();
    if (HostFlag_) {
        Rounds_ = Context_.Tracker.ChosenRounds;
    } else {
        JoinHost();
    }
    // A joiner whom CheckHost refuses has thrown by now, so it leaves without having made a
    // player.
    Context_.Link.CreateLocalPlayer();
    SetState(osCreateCoordinator);
}

// Only EConnectionError is tried again, and only while the tracker's Retry is set; a missing
// library, for one, goes straight to the caller. Each try gets a new TUserInterface.
void TSessionOrganizer::OpenTransport() {
    const TBattleServices& services = Context_.Services;
    for (;;) {
        try {
            TUserInterface userInterface(services.Dialogs, Context_.Tracker,
                                         Context_.Config.Player().Name, services.SessionPassword);
            OpenWith(userInterface);
            return;
        } catch (const EConnectionError&) {
            if (!Context_.Tracker.Retry) {
                throw;
            }
        }
    }
}

// The transport searches and joins inside Open, for seconds with a real network.
void TSessionOrganizer::OpenWith(transport::DUserInterface& userInterface) {
    TNetworkGame& transport = Context_.Link.Transport();
    if (!Context_.Services.Library.OpensAside) {
        transport.Open(transport::GameAppGuid, userInterface);
        return;
    }
    platform::TMainThread& mainThread = Context_.Core.MainThread;
    // Declared before the future, whose destructor waits for the thread, so asked outlives the
    // Open that uses it even when an exception leaves this method.
    TAskedOnMainThread asked(userInterface, mainThread);
    std::future<void> opened =
        std::async(std::launch::async, [&] { transport.Open(transport::GameAppGuid, asked); });
    const auto isOpened = [&] { return opened.wait_for(0s) == std::future_status::ready; };
    while (!mainThread.ProcessMessagesUntil(isOpened, kOpenSlice)) {
    }
    // Rethrows here what Open threw on its thread, which is how an EConnectionError reaches the
    // retry in OpenTransport.
    opened.get();
}

void TSessionOrganizer::JoinHost() {
    AwaitHost([this] { return Host_ != kEveryPlayer; });
    std::optional<core::TPublishedPlayerData> host;
    AwaitHost([&] { return (host = Context_.Link.ReadData(Host_)).has_value(); });
    platform::TMessageBoxes& boxes = Context_.Core.Messages;
    CheckHost(*host, Context_.Game, boxes);
    Rounds_ = host->Rounds;

    // The battle may have begun while the user was asked, and a newcomer would hold up its streams.
    if (const auto latest = Context_.Link.ReadData(Host_)) {
        CheckHost(*latest, Context_.Game, boxes);
    }
}

// Gives arrived up to 20 seconds. HasEnded is part of the condition so that a lost session ends
// the wait at once, and is tested again afterwards because the wait succeeds in either case.
void TSessionOrganizer::AwaitHost(const std::function<bool()>& arrived) {
    const auto settled = [&] { return HasEnded() || arrived(); };
    if (!Context_.Core.MainThread.ProcessMessagesUntil(settled, kHostWait) || HasEnded()) {
        throw EGravokNetworkError(TNetworkErrorCode::Cancelled, "Connection with Lobby lost");
    }
}

TOrganizerState TSessionOrganizer::Poll() {
    if (HasEnded()) {
        return State_;
    }
    if (State_ == osCreateCoordinator) {
        OpenWaitingRoom();
    } else if (State_ == osWaitingRoom) {
        PollWaitingRoom();
    } else if (State_ == osCreateSynchronizer) {
        StartSynchronizer();
    } else if (State_ == osSynchronizing) {
        PollSynchronizer();
    }
    return State_;
}

void TSessionOrganizer::OpenWaitingRoom() {
    Coordinator_ = HostFlag_ ? std::make_unique<TBattleOwner>(Context_, Newcomers_)
                             : std::make_unique<TBattleCoordinator>(Context_, Newcomers_);
    SetState(osWaitingRoom);
}

// The room enrols first, so a joiner who leaves it has every player that the host has. A joiner
// tells that it is admitted only once its room has enrolled them, because the host may enrol it
// and begin at once.
void TSessionOrganizer::PollWaitingRoom() {
    const DWaitingRoom::TResult result = Coordinator_->Poll();
    if (Admitted_) {
        Context_.Game.LocalPlayer()->SetAdmitted(true);
    }
    const bool alone = Context_.Mirrors.Count() == 0;
    // The order of these tests settles ties. A lost host wins over a Cancel in the same step, so
    // the caller gets osHostLost and no exception. A Start with no peers enrolled matches nothing,
    // and the room stays open.
    if (HostGone_ || (EnterSync_ && alone)) {
        SetState(osHostLost);
    } else if (EnterSync_ || (result == DWaitingRoom::TResult::Start && !alone)) {
        LeaveWaitingRoom();
    } else if (result == DWaitingRoom::TResult::Cancel) {
        RaiseCancelled();
    }
}

void TSessionOrganizer::LeaveWaitingRoom() {
    core::TGravokLocalPlayer& local = *Context_.Game.LocalPlayer();
    local.PublishData(false);
    // The room supplies the first target, so this must come before it is destroyed.
    local.SetTarget(&Coordinator_->FirstTarget());
    Coordinator_.reset();
    // TakesPlayers is false from here on, so PlayerCreated turns later arrivals away, and the loop
    // does the same for those reported earlier but not enrolled.
    SetState(osCreateSynchronizer);
    for (const TPlayerId newcomer : Newcomers_) {
        TurnAway(newcomer);
    }
}

void TSessionOrganizer::StartSynchronizer() {
    // A joiner tells every peer that it is ready, but only TSynchroOwner acts on it; the base
    // class ignores the message.
    for (const TGravokReceiver* peer : Context_.Mirrors.All()) {
        Context_.Link.SecureSend(peer->Peer(), {HostFlag_ ? TM_NetEnterSync : TM_SlaveReady});
    }
    Synchronizer_ = HostFlag_ ? std::make_unique<TSynchroOwner>(Context_)
                              : std::make_unique<TBattleSynchronizer>(Context_);
    SetState(osSynchronizing);
}

void TSessionOrganizer::PollSynchronizer() {
    using enum TBattleSynchronizer::TResult;
    const TBattleSynchronizer::TResult result = Synchronizer_->Poll();
    if (result == SomeoneOut) {
        throw EGravokNetworkError(TNetworkErrorCode::SomeoneOut, "Some one is out");
    }
    if (result == Dismissed) {
        RaiseCancelled();
    }
    if (result == StartReached) {
        core::TGame& game = Context_.Game;
        // The start is recorded and announced as the tick at which this side got here, which may
        // be a little after the agreed one.
        const platform::TTickCount now = Context_.Services.Clock.TickCount();
        Context_.Link.SendToAll({.Kind = TM_GameStarted, .Tick = now});
        game.SetPlayerTiming(game.IndexOfPlayer(*game.LocalPlayer()), {.StartTick = now});
        Synchronizer_.reset();
        SetState(osDone);
    }
}

void TSessionOrganizer::MessageGot(TPlayerId from, const TNetMessage& message) {
    if (HasEnded()) {
        return;
    }
    if (message.Kind == TM_PlayerCreated) {
        PlayerCreated(from);
    } else if (message.Kind == TM_PlayerDestroyed) {
        PlayerDestroyed(from);
    } else if (message.Kind == TM_SessionLost) {
        SetState(osLost);
    } else if (message.Kind == TM_BecameHost) {
        Context_.Link.SendToAll({TM_HostLost});
        SetState(osHostLost);
    } else {
        if (from == Host_) {
            HostMessage(message);
        }
        if (const TGravokReceiver* peer = Context_.Mirrors.Find(from)) {
            PeerMessage(*peer, message);
        }
    }
}

// TM_Admitted and TM_NetEnterSync may come before the waiting room is open, so they are kept as
// flags for PollWaitingRoom.
void TSessionOrganizer::HostMessage(const TNetMessage& message) {
    if (message.Kind == TM_Admitted && TakesPlayers()) {
        Admitted_ = true;
    } else if (message.Kind == TM_NetEnterSync && TakesPlayers()) {
        EnterSync_ = true;
    } else if (message.Kind == TM_EchoRequest) {
        // Answered at once, with or without a synchroniser, since a delay here would lengthen the
        // round trip that the host measures.
        Context_.Link.SecureSend(
            Host_, {.Kind = TM_EchoResponse, .Tick = Context_.Services.Clock.TickCount()});
    } else if (message.Kind == TM_StartNetGame && Synchronizer_) {
        Synchronizer_->StartMessage(message);
    } else if (message.Kind == TM_HostLost) {
        SetState(osHostLost);
    }
}

void TSessionOrganizer::PeerMessage(const TGravokReceiver& from, const TNetMessage& message) {
    // One who becomes host sends this to everybody, so a joiner accepts it from any enrolled peer.
    // The host itself ignores it.
    if (message.Kind == TM_HostLost && !HostFlag_) {
        SetState(osHostLost);
    } else if (message.Kind == TM_Chat && Coordinator_) {
        Coordinator_->ShowChat(from.Peer(), message.Text);
    } else if (message.Kind == TM_GameStarted && Synchronizer_) {
        Synchronizer_->GameStartedSeen();
    } else if (Synchronizer_) {
        Synchronizer_->MessageGot(from, message);
    }
}

// The transport reports the host first.
void TSessionOrganizer::PlayerCreated(TPlayerId player) {
    if (!TakesPlayers()) {
        TurnAway(player);
        return;
    }
    Newcomers_.push_back(player);
    if (HostFlag_) {
        Context_.Link.SecureSend(player, {TM_Admitted});
    } else if (Host_ == kEveryPlayer) {
        Host_ = player;
    }
}

void TSessionOrganizer::PlayerDestroyed(TPlayerId player) {
    std::erase(Newcomers_, player);
    HostGone_ = HostGone_ || player == Host_;
    // While the room is open a departure is no failure, and neither is that of a player who was
    // never enrolled. Past that, the synchroniser turns it into SomeoneOut, for which Poll throws;
    // in the gap before there is a synchroniser the state becomes osLost.
    if (TakesPlayers() || Context_.Mirrors.Find(player) == nullptr) {
        return;
    }
    if (Synchronizer_) {
        Synchronizer_->PlayerLeft();
    } else {
        SetState(osLost);
    }
}

// One who comes too late would otherwise sit in the waiting room for ever.
void TSessionOrganizer::TurnAway(TPlayerId player) {
    // TM_HostLost from its host puts the newcomer in osHostLost. A joiner sends nothing.
    if (HostFlag_) {
        Context_.Link.SecureSend(player, {TM_HostLost});
    }
}

// The first final state stays: after osLost, a later osHostLost changes nothing.
void TSessionOrganizer::SetState(TOrganizerState state) {
    if (!HasEnded()) {
        State_ = state;
    }
}

}  // namespace netbattle
