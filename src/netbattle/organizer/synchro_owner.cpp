/*
 * Runs the host's side of the common start: wait until the joiners are ready, measure their clocks
 * with one echo each, then send each the seed and the start tick in its own clock. Step moves the
 * state on, while MessageGot strikes answers off Awaited_; a waiting state can end once that set
 * is empty, which it is from the outset if there are no mirrors.
 */
#include "netbattle/organizer/synchro_owner.h"

#include <algorithm>

#include "core/players/remote_player.h"
#include "netbattle/streaming/gravok_receiver.h"

namespace netbattle {

using platform::AddTicks;
using platform::TicksBetween;

TSynchroOwner::TSynchroOwner(const TOrganizerContext& context) : TBattleSynchronizer(context) {
    AwaitAll(TState::AwaitingReady);
}

void TSynchroOwner::MessageGot(const TGravokReceiver& from, const TNetMessage& message) {
    if (message.Kind == TM_SlaveReady && State() == TState::AwaitingReady) {
        Awaited_.erase(from.Peer());
    } else if (message.Kind == TM_EchoResponse && State() == TState::AwaitingEchoes &&
               Awaited_.erase(from.Peer()) != 0) {
        // The erase above succeeds once per joiner, so a second answer cannot overwrite the
        // measurement.
        EchoAnswer(IndexOf(from), message.Tick);
    }
}

void TSynchroOwner::Step() {
    if (State() == TState::AwaitingReady && Awaited_.empty()) {
        SetState(TState::SendingEchoes);
    } else if (State() == TState::SendingEchoes) {
        SendEchoRequests();
    } else if (State() == TState::AwaitingEchoes && Awaited_.empty()) {
        SetState(TState::SendingStart);
    } else if (State() == TState::SendingStart) {
        SendStart();
    }
}

void TSynchroOwner::AwaitAll(TState state) {
    for (const TGravokReceiver* joiner : Context().Mirrors.All()) {
        Awaited_.insert(joiner->Peer());
    }
    SetState(state);
}

void TSynchroOwner::SendEchoRequests() {
    for (const TGravokReceiver* joiner : Context().Mirrors.All()) {
        // StartTick holds the sending time of the echo until EchoAnswer replaces the timing.
        Context().Game.SetPlayerTiming(IndexOf(*joiner), {.StartTick = Now()});
        Context().Link.SecureSend(joiner->Peer(), {TM_EchoRequest});
    }
    AwaitAll(TState::AwaitingEchoes);
}

// The joiner is taken to have read its clock half a round trip ago.
void TSynchroOwner::EchoAnswer(int playerIndex, platform::TTickCount peerTick) {
    core::TGame& game = Context().Game;
    const platform::TTickCount now = Now();
    // An echo sent at 1000 and answered at 1080 gives a half of 40. If the joiner read 5040, taken
    // to be at 1040 here, ClockOffset is 4000.
    const int32_t half = TicksBetween(game.GetPlayerTiming(playerIndex).StartTick, now) / 2;
    game.SetPlayerTiming(
        playerIndex,
        {.HalfRoundTrip = half, .ClockOffset = TicksBetween(AddTicks(now, -half), peerTick)});
}

void TSynchroOwner::SendStart() {
    const auto timingOf = [this](const TGravokReceiver* joiner) {
        return Context().Game.GetPlayerTiming(IndexOf(*joiner));
    };
    int32_t longest = 0;
    for (const TGravokReceiver* joiner : Context().Mirrors.All()) {
        longest = std::max(longest, timingOf(joiner).HalfRoundTrip);
    }
    // The longest half trip is added so that even the slowest message should arrive about
    // kStartMargin early. At 1200 with a longest of 40, start is 3240, and a joiner with offset
    // 4000 is told 7240.
    const platform::TTickCount start = AddTicks(Now(), longest + kStartMargin);
    for (const TGravokReceiver* joiner : Context().Mirrors.All()) {
        Context().Link.SecureSend(joiner->Peer(),
                                  {.Kind = TM_StartNetGame,
                                   .Tick = AddTicks(start, timingOf(joiner).ClockOffset),
                                   .Seed = PieceGenerator().Seed()});
    }
    AwaitStartTick(start);
}

int TSynchroOwner::IndexOf(const TGravokReceiver& receiver) const {
    return Context().Game.IndexOfPlayer(receiver.Player());
}

}  // namespace netbattle
