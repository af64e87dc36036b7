#pragma once

#include <memory>

#include "netbattle/battle_dialogs.h"
#include "netbattle/organizer/organizer_context.h"
#include "platform/clock.h"

namespace netbattle {

class TGravokReceiver;

// Makes every board start at the same moment and from the same seed. As it stands here it is a
// joiner's, which waits to be told both.
class TBattleSynchronizer {
public:
    enum class TResult { GoOn, StartReached, SomeoneOut, Dismissed };

    explicit TBattleSynchronizer(const TOrganizerContext& context);
    virtual ~TBattleSynchronizer() = default;

    // One step at most.
    TResult Poll();

    // The host's TM_StartNetGame.
    void StartMessage(const TNetMessage& message);

    // A message from a peer, which only the host's synchroniser has a use for.
    virtual void MessageGot(const TGravokReceiver& /*from*/, const TNetMessage& /*message*/) {}

    // A peer's TM_GameStarted. It counts only once this side has the seed and the start tick.
    void GameStartedSeen();

    void PlayerLeft() { SetState(TState::SomeoneOut); }

protected:
    enum class TState {
        // The host's.
        AwaitingReady,
        SendingEchoes,
        AwaitingEchoes,
        SendingStart,

        AwaitingStartMessage,  // a joiner's
        AwaitingStartTick,
        StartReached,
        SomeoneOut,  // final
    };

    virtual void Step() {}

    TState State() const { return State_; }
    void SetState(TState state);
    void AwaitStartTick(platform::TTickCount tick);

    const TOrganizerContext& Context() const { return Context_; }
    platform::TTickCount Now() const { return Context_.Services.Clock.TickCount(); }
    media::TRandomGenerator& PieceGenerator() const;

private:
    const TOrganizerContext& Context_;
    std::unique_ptr<DPleaseWait> Form_;
    TState State_ = TState::AwaitingStartMessage;
    platform::TTickCount StartTick_ = 0;
};

}  // namespace netbattle
