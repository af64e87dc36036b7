#include "netbattle/streaming/gravok_receiver.h"

#include <array>
#include <exception>

#include "core/game/game_errors.h"
#include "core/players/remote_player.h"
#include "core/weapons/weapon_class.h"
#include "netbattle/streaming/mirrors.h"

namespace netbattle {
namespace {

using enum TReceiverState;

[[noreturn]] void RaiseOutOfStep() {
    throw core::EGravokNetworkError(core::TNetworkErrorCode::OutOfStep,
                                    "Error in synchronization data");
}

}  // namespace

TGravokReceiver::~TGravokReceiver() {
    Mirrors_.Remove(*this);
}

TGravokReceiver& TGravokReceiver::Of(core::TGravokRemotePlayer& player) {
    return dynamic_cast<TGravokReceiver&>(player.Frame().Pipe());
}

void TGravokReceiver::AttachPlayer(TPlayerId peer, core::TGravokRemotePlayer& player) {
    Peer_ = peer;
    Player_ = &player;
    Mirrors_.Add(*this);
}

void TGravokReceiver::Feed(const TNetMessage& message) {
    if (IsGone()) {
        return;
    }
    platform::TByteWriter record;
    WriteStreamRecord(record, message);
    if (Wheel_.Capacity() - Wheel_.Used() < record.Size()) {
        SetState(Left);
    } else {
        Wheel_.Put(record.Bytes());
        if (message.Event.Id == core::evStreamTick) {
            ++WaitingMarkers_;
        }
    }
}

void TGravokReceiver::SetState(TReceiverState state) {
    TReceiverState former = State_;
    while (former < Dead && !State_.compare_exchange_weak(former, state)) {
    }
}

void TGravokReceiver::Died(platform::TTickCount tick) {
    NoteDeathTick(tick);
    SetState(Dead);
}

void TGravokReceiver::NoteDeathTick(platform::TTickCount tick) {
    if (!IsGone()) {
        DeathTick_ = AsDeathTick(tick);
    }
}

void TGravokReceiver::Tick() {
    switch (const TReceiverState state = State_) {
        case Replaying:
            if (!ReplayTicks(TicksToPlay(WaitingMarkers_))) {
                SetState(Left);
            }
            break;
        case TargetsMeOn:
        case TargetsMeOff:
            Player_->SetTargetingMe(state == TargetsMeOn);
            SetState(Replaying);
            break;
        case Dead:
            ReplayLastTicks();
            break;
        case Left:
            Player_->Send({core::evPlayerLeft});
            break;
        case Quit:
            Player_->Send({core::evPlayerQuit});
            break;
    }
}

// The peer's last ticks came before word of its death, and the mirror shows them. The peer died in
// the tick after its last marker, whose own marker follows that word and is not waited for: the
// mirror plays that tick itself, and so loses its last life as its board did.
void TGravokReceiver::ReplayLastTicks() {
    if (!LastTicksReplayed_) {
        if (Wheel_.HasData()) {
            if (ReplayTicks(kMostLastTicksPerTick)) {
                return;
            }
        } else if (!Player_->IsOut()) {
            Player_->Frame().Send({core::evMirrorTick});
        }
        LastTicksReplayed_ = true;
    }
    Player_->Send({core::evPlayerLost});
}

// What arrives meanwhile waits for the next tick, so a peer cannot keep the main thread here.
bool TGravokReceiver::ReplayTicks(int most) {
    try {
        ReplayTick();
        for (int more = 1; more < most && WaitingMarkers_ > 0; ++more) {
            ReplayTick();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The records of one of the peer's ticks, as far as they have come.
void TGravokReceiver::ReplayTick() {
    size_t waiting = Wheel_.Used();
    if (waiting == 0) {
        return;
    }
    const int32_t tick = PeekRecord().Tick;
    if (tick != TickNumber_ && tick != CountOn(TickNumber_, 1)) {
        RaiseOutOfStep();
    }
    TickNumber_ = tick;
    while (waiting > 0 && PeekRecord().Tick == tick) {
        const size_t size = PeekRecord().Size;
        ReplayRecord(size);
        waiting -= size;
    }
}

TGravokReceiver::TRecordHead TGravokReceiver::PeekRecord() const {
    std::array<uint8_t, sizeof(int32_t) + sizeof(core::TEventId)> head{};
    Wheel_.Peek(head);
    platform::TByteReader reader(head);
    const int32_t tick = reader.ReadI32();
    const int eventLength = core::GetEventLength(static_cast<core::TEventId>(reader.ReadI32()));
    return {.Tick = tick, .Size = sizeof tick + static_cast<size_t>(eventLength)};
}

void TGravokReceiver::ReplayRecord(size_t size) {
    platform::TBytes record(size);
    Wheel_.Get(record);
    platform::TByteReader reader(record);
    const core::THandlerEvent event = ReadStreamRecord(reader).Event;
    if (event.Id == core::evAttack) {
        ReplayAttack(event.Attack());
    } else if (event.Id == core::evStreamTick) {
        --WaitingMarkers_;
        Player_->Frame().Send({core::evMirrorTick});
    } else {
        Player_->Frame().Send(event);
    }
}

// A weapon that this game does not know is taken as it is from a peer who fires it at this board.
void TGravokReceiver::ReplayAttack(const core::TAttack& attack) {
    if (core::GetWeaponClass(attack.WeaponId) != nullptr && !core::IsGenuineAttack(attack)) {
        RaiseOutOfStep();
    }
    for (const core::TAttack& known : core::AsKnownAttacks(attack)) {
        Player_->Frame().Send({core::evAttack, known});
    }
}

}  // namespace netbattle
