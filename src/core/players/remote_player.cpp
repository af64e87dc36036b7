/*
 * Reacts to what is heard of a peer: attacks on it go out through the network game, and the events
 * that end its part meet in GoOut, which sets the state and then leaves the game. The setters for
 * state and targeting compare old and new values first, so a repeated call sends and paints
 * nothing.
 */
#include "core/players/remote_player.h"

#include <string>
#include <utility>

#include "core/game/game.h"
#include "core/game/network_game.h"

namespace core {

bool TGravokRemotePlayer::HandleEvent(THandlerEvent& event) {
    switch (event.Id) {
        case evAttack:
            // An attack with wiDefault is not sent; it goes to the base class.
            if (event.Attack().WeaponId == wiDefault) {
                break;
            }
            if (DNetworkGame* network = Game().ActiveNetwork()) {
                network->SendAttackMessage(*this, event.Attack());
            }
            // The attack counts as handled even when no network game is active to send it.
            return true;
        case evPlayerLost:
            GoOut(rsDead, event.Id);
            return true;
        case evPlayerLeft:
            GoOut(rsLeft, event.Id);
            return true;
        case evPlayerQuit:
            GoOut(rsQuit, event.Id);
            return true;
        case evStart:
            SetState(rsPlaying);
            break;
        default:
            break;
    }
    return TGravokPlayer::HandleEvent(event);
}

void TGravokRemotePlayer::Reset() {
    TGravokPlayer::Reset();
    RemoteState_ = rsWaiting;
}

void TGravokRemotePlayer::SetState(TRemoteState state) {
    // The new state is stored before IsOut looks at it. Thus rsWaiting to rsPlaying stops here,
    // while rsPlaying to rsDead goes on.
    if (std::exchange(RemoteState_, state) == state || !IsOut()) {
        return;
    }
    TargetingMe_ = false;
    Frame().Send({evPause});
    if (Tracker_ != nullptr) {
        Tracker_->ShowDeath(TrackerSide_);
    }
    // Painted last, when the state and TargetingMe_ are already new: the caption shows 0 lives in
    // yellow.
    PaintCaption();
}

void TGravokRemotePlayer::SetTracker(TTrackerSide side, TCoupleRemoteTracker* tracker) {
    Tracker_ = tracker;
    TrackerSide_ = side;
    Frame().Arena().View().SetMiniBoard(tracker != nullptr ? &tracker->Board(side) : nullptr);
}

void TGravokRemotePlayer::PaintCaption() {
    if (Tracker_ != nullptr) {
        Tracker_->SetCaption(TrackerSide_, Data_.Name + "/" + std::to_string(LivesShown()),
                             TargetingMe_ ? kWhiteText : kYellowText);
    }
}

void TGravokRemotePlayer::SetTargeted(bool targeted) {
    DNetworkGame* network = Game().ActiveNetwork();
    if (std::exchange(TargetedByMe_, targeted) != targeted && network != nullptr) {
        network->SendTargetingMessage(*this, targeted);
    }
}

void TGravokRemotePlayer::SetTargetingMe(bool targeting) {
    if (std::exchange(TargetingMe_, targeting) != targeting) {
        PaintCaption();
    }
}

void TGravokRemotePlayer::GoOut(TRemoteState state, TEventId reason) {
    if (IsOut()) {
        return;
    }
    if (state == rsDead) {
        RecordDeathTick();
    }
    SetState(state);
    LeaveGame(reason);
}

void TGravokRemotePlayer::RecordDeathTick() {
    if (DNetworkGame* network = Game().ActiveNetwork()) {
        // The timing is copied, changed and written back whole, so its other fields keep their
        // values.
        const int index = Game().IndexOfPlayer(*this);
        TPlayerTiming timing = Game().GetPlayerTiming(index);
        timing.DeathTick = network->DeathTick(*this);
        Game().SetPlayerTiming(index, timing);
    }
}

}  // namespace core
