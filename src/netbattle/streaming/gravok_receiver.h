#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/frame/gravok_pipe.h"
#include "media/containers/message_wheel.h"
#include "netbattle/messages/net_message.h"
#include "netbattle/messages/piped_frame.h"
#include "platform/clock.h"

namespace core {
class TGravokRemotePlayer;
}

namespace netbattle {

class TMirrors;

enum class TReceiverState : uint8_t {
    Replaying,

    // These last for one tick.
    TargetsMeOn,
    TargetsMeOff,

    // These are final.
    Dead,
    Left,
    Quit,
};

// Replays a peer's stream on its mirror board, one of the peer's ticks in each of the mirror's, so
// that the mirror moves as evenly as the board did although the ticks come a batch at a time. A
// mirror that trails by more than a batch and what the network's jitter bunches, because the
// peer's ticks came late and all at once, replays more in each, the more the further it trails,
// until it is within that margin again. Feed and NoteDeathTick run on the transport's thread, in
// the order of the peer's stream, and everything else on the main one.
class TGravokReceiver final : public core::TGravokPipe {
public:
    static constexpr size_t kWheelSize = 65536;
    static constexpr int kSteadyMargin = 8;      // of the peer's ticks that have come whole
    static constexpr int kCatchUpTicks = 8;      // one tick more for each this many beyond it
    static constexpr int kMostTicksPerTick = 8;  // two seconds of the peer's are made up in 0.6 s
    static constexpr int kMostLastTicksPerTick = 80;  // of a peer that died: a whole batch

    // Of the peer's ticks, when `waiting` have come whole: at least one, to play what has come.
    static constexpr int TicksToPlay(int waiting) {
        const int beyond = waiting - kSteadyMargin;
        return beyond <= 0
                   ? 1
                   : std::min(1 + (beyond + kCatchUpTicks - 1) / kCatchUpTicks, kMostTicksPerTick);
    }

    explicit TGravokReceiver(TMirrors& mirrors) : Mirrors_(mirrors) {}
    ~TGravokReceiver() override;

    // The pipe of the player's board.
    static TGravokReceiver& Of(core::TGravokRemotePlayer& player);

    // From then on the mirrors know this receiver by the peer's id.
    void AttachPlayer(TPlayerId peer, core::TGravokRemotePlayer& player);
    TPlayerId Peer() const { return Peer_; }
    core::TGravokRemotePlayer& Player() const { return *Player_; }

    // Takes a TM_GameEvents message. A peer that overflows the wheel is taken to have left.
    void Feed(const TNetMessage& message);

    void Tick() override;

    // Does nothing once the peer is gone.
    void SetState(TReceiverState state);
    bool IsGone() const { return State_ >= TReceiverState::Dead; }

    void Died(platform::TTickCount tick);
    // As the word of the death comes in, before the main thread hears of it: a mirror that plays
    // the tick in which the peer died meanwhile then knows when that was.
    void NoteDeathTick(platform::TTickCount tick);
    platform::TTickCount DeathTick() const { return DeathTick_; }

    // The peer's tick that was replayed last.
    int32_t TickNumber() const { return TickNumber_; }

private:
    struct TRecordHead {
        int32_t Tick;
        size_t Size;
    };

    void ReplayLastTicks();
    // False when the stream is out of step or cut short.
    bool ReplayTicks(int most);
    void ReplayTick();
    TRecordHead PeekRecord() const;
    void ReplayRecord(size_t size);
    void ReplayAttack(const core::TAttack& attack);

    TMirrors& Mirrors_;
    TPlayerId Peer_ = kEveryPlayer;
    core::TGravokRemotePlayer* Player_ = nullptr;
    media::TMessageWheel Wheel_{kWheelSize};
    std::atomic<TReceiverState> State_ = TReceiverState::Replaying;
    std::atomic<int> WaitingMarkers_ = 0;  // the peer's ticks that are in the wheel whole
    int32_t TickNumber_ = 0;
    bool LastTicksReplayed_ = false;  // of a peer that died
    std::atomic<platform::TTickCount> DeathTick_ = 0;
};

// A death tick of 0 would mean alive.
constexpr platform::TTickCount AsDeathTick(platform::TTickCount tick) {
    return tick == 0 ? 1 : tick;
}

}  // namespace netbattle
