/*
 * Runs the waiting room by polling. Each poll removes peers that have gone, tries to enrol the
 * newcomers and returns what the user pressed. Enrolling turns a peer's published data into a
 * remote player whose mirror board is tied to that peer. The host's variant hooks into the same
 * steps to send lobby reports, which stop with a closing one when the room is destroyed.
 */
#include "netbattle/organizer/battle_coordinator.h"

#include <utility>

#include "core/players/local_player.h"
#include "core/players/remote_player.h"
#include "netbattle/streaming/gravok_receiver.h"
#include "platform/web_address.h"

namespace netbattle {

TBattleCoordinator::TBattleCoordinator(const TOrganizerContext& context,
                                       std::vector<TPlayerId>& newcomers, bool isHost)
    : Context_(context), Newcomers_(newcomers) {
    const TConnectionTracker& tracker = context.Tracker;
    // Holds the link by reference, so the link must outlive the room that keeps this callback.
    const auto sendChat = [&link = context.Link](const std::string& text) {
        link.SendToAll({.Kind = TM_Chat, .Text = text});
    };
    Room_ = context.Services.Dialogs.OpenWaitingRoom(
        {.SessionName = tracker.Lobby ? tracker.Lobby->SessionName : tracker.SessionName,
         .IsHost = isHost,
         .OnChatChanged = sendChat});
}

DWaitingRoom::TResult TBattleCoordinator::Poll() {
    for (const TGravokReceiver* receiver : Context_.Mirrors.All()) {
        if (receiver->IsGone()) {
            PlayerGone(*receiver);
        }
    }
    // A peer leaves the list once it has a player. The others stay and are tried again at the next
    // poll.
    std::erase_if(Newcomers_, [this](TPlayerId peer) { return Enrol(peer); });
    return Room_->TakeResult();
}

bool TBattleCoordinator::Enrol(TPlayerId peer) {
    auto data = Context_.Link.ReadData(peer);
    // Refusal is not final: the data may not be there yet, the peer may not be admitted yet, or
    // all places may be taken.
    if (!data || !data->Admitted || Context_.Mirrors.Count() == kMaxRemotePlayers) {
        return false;
    }
    core::TGravokRemotePlayer& player =
        *Context_.Game.AddPlayer(core::TFrameKind::Mirror, core::TPanelSide::Right).AsRemote();
    // Data and peer have to be set before PlayerReady, which reads the name and the peer from the
    // receiver.
    player.SetRemoteData(std::move(*data));
    TGravokReceiver& receiver = TGravokReceiver::Of(player);
    receiver.AttachPlayer(peer, player);
    PlayerReady(receiver);
    return true;
}

void TBattleCoordinator::PlayerReady(const TGravokReceiver& receiver) {
    Room_->AddPlayerBox(receiver.Peer(), receiver.Player().Data().Name);
    // Chat goes out when it changes, so a newcomer would not see a line that is already there. It
    // is sent to that peer alone, and an empty line is skipped.
    if (std::string line = Room_->ChatText(); !line.empty()) {
        Context_.Link.SecureSend(receiver.Peer(), {.Kind = TM_Chat, .Text = std::move(line)});
    }
}

void TBattleCoordinator::PlayerGone(const TGravokReceiver& receiver) {
    Room_->RemovePlayerBox(receiver.Peer());
    Context_.Game.RemovePlayer(receiver.Player());
}

// The checked key must belong to a peer with a mirror, as the result of Find is used at once.
// Otherwise the choice is random: with three mirrors, the index has to be 0, 1 or 2.
core::TGravokPlayer& TBattleCoordinator::FirstTarget() const {
    const TMirrors& mirrors = Context_.Mirrors;
    if (const auto checked = Room_->SelectedKey()) {
        return mirrors.Find(*checked)->Player();
    }
    const int32_t index = Context_.Core.Random.Random(mirrors.Count());
    return mirrors.All().at(static_cast<size_t>(index))->Player();
}

TBattleOwner::TBattleOwner(const TOrganizerContext& context, std::vector<TPlayerId>& newcomers)
    : TBattleCoordinator(context, newcomers, true) {
    if (const auto& session = context.Tracker.Lobby) {
        // Whatever the session file said, only the installed site hears of the battle.
        if (platform::IsOnSite(session->LobbyBase, context.Services.SiteRootUrl)) {
            Lobby_.emplace(context.Services.WebRequests, session->LobbyBase,
                           session->LobbySessionId);
            Report();
        }
        context.Game.SetSkill(context.Config->General.Skill);
    }
    // Enrol takes in only peers whose data say they are admitted, and nobody else admits the host.
    context.Game.LocalPlayer()->SetAdmitted(true);
}

TBattleOwner::~TBattleOwner() {
    if (Lobby_) {
        Lobby_->CloseLobbySession();
    }
}

DWaitingRoom::TResult TBattleOwner::Poll() {
    const DWaitingRoom::TResult result = TBattleCoordinator::Poll();
    PeriodicReport();
    return result;
}

void TBattleOwner::PlayerReady(const TGravokReceiver& receiver) {
    // The base class goes first, so that a report falling due here is made after the player has
    // been added.
    TBattleCoordinator::PlayerReady(receiver);
    PeriodicReport();
    Context().Services.Dialogs.RestoreApplication();
}

void TBattleOwner::PlayerGone(const TGravokReceiver& receiver) {
    TBattleCoordinator::PlayerGone(receiver);
    PeriodicReport();
}

void TBattleOwner::PeriodicReport() {
    // Polls, arrivals and departures each advance the counter by one, and the 120th of them sends
    // a report. Without a lobby session nothing is counted.
    if (Lobby_ && ++ReportCounter_ == kPollsPerReport) {
        ReportCounter_ = 0;
        Report();
    }
}

void TBattleOwner::Report() {
    // The host has no mirror and is added by hand, so two mirrors give Joined = 3. The sum is
    // therefore at least 1, and a report from here does not close the session.
    Lobby_->ReportLobbySession({.Joined = Context().Mirrors.Count() + 1,
                                .SkillLevel = static_cast<int>(Context().Game.Skill())});
}

}  // namespace netbattle
