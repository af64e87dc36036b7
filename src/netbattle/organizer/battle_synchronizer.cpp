/*
 * Keeps the players waiting behind a form until the agreed start tick, or until someone drops out.
 * Messages and Poll move State_ on, and Poll turns the final states into a result for its caller.
 */
#include "netbattle/organizer/battle_synchronizer.h"

#include "core/players/local_player.h"

namespace netbattle {

TBattleSynchronizer::TBattleSynchronizer(const TOrganizerContext& context)
    : Context_(context), Form_(context.Services.Dialogs.OpenPleaseWait()) {
    // The state does not change here; the call gives the form its first text.
    SetState(State_);
}

TBattleSynchronizer::TResult TBattleSynchronizer::Poll() {
    if (Form_->Dismissed()) {
        return TResult::Dismissed;
    }
    if (State_ == TState::StartReached || State_ == TState::SomeoneOut) {
        Context_.Services.Dialogs.RestoreApplication();
        return State_ == TState::StartReached ? TResult::StartReached : TResult::SomeoneOut;
    }
    if (State_ == TState::AwaitingStartTick && platform::TicksBetween(StartTick_, Now()) >= 0) {
        // This is reported by the next poll, as the present one still returns GoOn.
        SetState(TState::StartReached);
    }
    Step();
    return TResult::GoOn;
}

void TBattleSynchronizer::StartMessage(const TNetMessage& message) {
    // Once a start has been accepted, a repeated message can neither reseed the generator nor move
    // the start tick.
    if (State_ == TState::AwaitingStartMessage) {
        PieceGenerator().SetSeed(message.Seed);
        AwaitStartTick(message.Tick);
    }
}

void TBattleSynchronizer::GameStartedSeen() {
    // News that the game has started ends the wait early, whatever the local clock says.
    if (State_ == TState::AwaitingStartTick) {
        SetState(TState::StartReached);
    }
}

void TBattleSynchronizer::SetState(TState state) {
    // SomeoneOut is final: a start tick reached later cannot replace it.
    if (State_ != TState::SomeoneOut) {
        State_ = state;
        Form_->SetInfo(state == TState::AwaitingReady ? "Waiting for responses..."
                                                      : "Synchronizing...");
    }
}

void TBattleSynchronizer::AwaitStartTick(platform::TTickCount tick) {
    StartTick_ = tick;
    SetState(TState::AwaitingStartTick);
}

media::TRandomGenerator& TBattleSynchronizer::PieceGenerator() const {
    core::TWarFrame& board = Context_.Game.LocalPlayer()->Frame();
    return board.Generator();
}

}  // namespace netbattle
