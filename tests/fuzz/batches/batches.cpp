// A whole program hosts a battle for a peer who sends anything: in the waiting room, during the
// start, and in play, when the peer's stream is replayed on a mirror board that is on show.

#include <array>

#include "netbattle/messages/send_batch.h"
#include "tests/fuzz/frame/harness.h"
#include "tests/fuzz/frame/script.h"
#include "tests/netbattle/support/bare_peer.h"
#include "tests/netbattle/support/battle_peer.h"

namespace fuzz {
namespace {

using namespace netbattle;
using platform::TBytes;

// The data is a batch, a message, player data, or moves. The argument is the ticks that then pass.
enum TAction : uint8_t { Start, Batch, Sequenced, Guaranteed, PlayerData, Play };

// These bound the time that an input takes.
constexpr int kMaxTicks = 150;
// Counted over the whole input, not for each step.
constexpr int kMaxStreamedEvents = 4000;

// A move is one byte: one of these and how often it comes, or an attack with its level and weapon.
constexpr std::array kMoves{core::evRotate,     core::evDrop,      core::evMoveLeft,
                            core::evMoveRight,  core::evArenaTick, core::evStreamTick,
                            core::evStreamTick, core::evNull};
constexpr uint8_t kAttackBit = 0x80;
constexpr uint8_t kDefendedBit = 0x40;

// A level beyond the weapon's table falls back to the class's AttackValue, and an id without a
// class has strength 0, so any move byte gives a usable attack.
int32_t StrengthOf(const core::TWeaponClass* weaponClass, size_t level) {
    if (weaponClass == nullptr) {
        return 0;
    }
    const auto& levels = weaponClass->Properties.Levels;
    return level < levels.size() ? levels[level].Strength : weaponClass->AttackValue;
}

// The low four bits are the weapon, the next two the level. 0xD3 is weapon 3 at level 1, defended,
// since 0xD3 / 16 % 4 = 13 % 4 = 1.
core::TAttack AttackOf(uint8_t move) {
    const auto weapon = static_cast<core::TWeaponId>(move % 16);
    return {.WeaponId = weapon,
            .Defended = (move & kDefendedBit) != 0,
            .OneShot = true,
            .Strength = StrengthOf(core::GetWeaponClass(weapon), move / 16 % 4)};
}

tests::TFakeLibraries QuickLibraries() {
    tests::TFakeLibraries libraries;
    libraries.HasMixTable = true;
    return libraries;
}

// Sets a complete host against a bare peer on a network in memory, with a clock that moves only
// when told to. Perform sends one step as the peer and then lets the host run; the two budgets are
// shared by all steps.
class TDuel {
public:
    TDuel();
    void Perform(const TStep& step);

private:
    void StartBattle();
    void StreamMoves(const TBytes& moves);
    void Stream(const core::THandlerEvent& event);

    // The order of these members matters: the network needs the clock, and the host needs both as
    // well as the address of the libraries, so they must be built before it and outlive it.
    tests::TManualTime Time_;
    tests::TMemoryNetwork Network_{Time_};
    tests::TFakeLibraries Libraries_ = QuickLibraries();
    tests::TBattlePeer Host_{
        Time_, Network_, {.Core = {.Screen = {640, 480}, .Libraries = &Libraries_}}};
    // Empty until the constructor has opened the host's session, which the peer then joins.
    std::optional<tests::TBarePeer> Peer_;
    int32_t StreamTick_ = 0;
    int TicksLeft_ = kMaxTicks;
    int EventsLeft_ = kMaxStreamedEvents;
};

TDuel::TDuel() {
    Host_.Dialogs.Rounds = 3;
    Require(Host_.Connect(), "the host opens its session");
    Peer_.emplace(Time_, Network_.Library());
    Peer_->Player->SetData(core::EncodePlayerData({.Name = "Eve", .Admitted = true}));
    // Gives the host time to take in the peer's data before the count is checked.
    Time_.Advance(2000);
    Require(Host_.Game().PlayerCount() == 2, "the peer is enrolled");
}

void TDuel::Perform(const TStep& step) {
    // Longer data is not sent as a Sequenced or Guaranteed message, and the step then only passes
    // its time. A raw batch goes out at any length.
    const bool fitsBatch = step.Data.size() < transport::kMaxMessageSize / 2;
    if (step.Action == Start) {
        StartBattle();
    } else if (step.Action == Batch) {
        Peer_->SendRaw(step.Data);
    } else if (step.Action == Sequenced && fitsBatch) {
        Peer_->Player->Send(kEveryPlayer, step.Data);
    } else if (step.Action == Guaranteed && fitsBatch) {
        Peer_->Player->SendGuaranteed(Host_.Id, step.Data);
    } else if (step.Action == PlayerData) {
        Peer_->Player->SetData(step.Data);
    } else if (step.Action == Play) {
        StreamMoves(step.Data);
    }
    Peer_->Player->Flush();
    // Steps of 100 and 100 ticks get 100 and 50; once the budget is spent, later steps still send
    // but no time passes for them.
    const int ticks = std::min<int>(step.Argument, TicksLeft_);
    TicksLeft_ -= ticks;
    Time_.Advance(ticks * core::TWarFrame::kTickInterval);
}

void TDuel::StartBattle() {
    // Without a waiting room there is nothing to start, so a Start step that comes too late is
    // harmless to the script.
    if (!Host_.Dialogs.Room) {
        return;
    }
    Host_.Dialogs.Room->Pressed = DWaitingRoom::TResult::Start;
    // The peer repeats both answers on every poll, so it need not know which one the host awaits.
    // After 40 polls of 500 the attempt is given up and the script goes on.
    for (int poll = 0; poll < 40 && Host_.State() == nsOrganizing; ++poll) {
        Peer_->Say(Host_.Id, {TM_SlaveReady});
        Peer_->Say(Host_.Id, {TM_EchoResponse});
        Time_.Advance(500);
    }
    Time_.ProcessMessagesUntil([&] { return Host_.State() != nsOrganized; }, 1000);
}

// They all bear one tick's number, so that a long game takes the host a single tick.
void TDuel::StreamMoves(const TBytes& moves) {
    for (const uint8_t move : moves) {
        if ((move & kAttackBit) != 0) {
            Stream({core::evAttack, AttackOf(move)});
            continue;
        }
        // The remainder by 8 picks the move and the quotient adds repeats: 0x1A is 26, so move 2,
        // evMoveLeft, is sent 3 + 1 = 4 times.
        for (size_t repeat = 0; repeat <= move / kMoves.size(); ++repeat) {
            Stream({kMoves[move % kMoves.size()]});
        }
    }
    // Raised even when there were no moves, so the next Play step bears a new number.
    ++StreamTick_;
}

void TDuel::Stream(const core::THandlerEvent& event) {
    // Events over the budget are dropped, while the rest of the script still runs.
    if (EventsLeft_ > 0) {
        --EventsLeft_;
        Peer_->Player->Send(
            kEveryPlayer,
            EncodeMessage({.Kind = TM_GameEvents, .Tick = StreamTick_, .Event = event}));
    }
}

TStep Says(TAction action, const TNetMessage& message) {
    return {action, 2, EncodeMessage(message)};
}

// On the peer's board three pieces are steered and dropped under it; the host gets it too.
TBytes UnderAttack(uint8_t attack) {
    TBytes moves{attack};
    // For each piece the bytes mean 4 stream ticks, the steering, 16 stream ticks, a drop, 16 more
    // stream ticks and 8 arena ticks. The steering is four moves left, one turn or four moves
    // right.
    for (const uint8_t steering : {0x1A, 0x00, 0x1B}) {
        moves.insert(moves.end(), {0x1D, steering, 0x7D, 0x01, 0x7D, 0x3C});
    }
    // The same attack goes out twice: in the stream for the mirror board, and as a message aimed
    // at the host's own game.
    const core::THandlerEvent event{core::evAttack, AttackOf(attack)};
    return WriteScript(
        {{Start}, {Play, 2, moves}, Says(Sequenced, {.Kind = TM_Attack, .Event = event})});
}

TBytes OutOfOrderBatch() {
    TSendBatch batch;
    // Sequence 0 comes last, after 1 and 2, so the host meets a gap before the missing message
    // turns up.
    for (const int32_t tick : {1, 2, 0}) {
        const TNetMessage marker{
            .Kind = TM_GameEvents, .Tick = tick, .Event = {core::evStreamTick}};
        batch.Add({.Sequence = tick, .Payload = EncodeMessage(marker)});
    }
    batch.Add({.Kind = pmResendRequest});
    return {batch.Bytes().begin(), batch.Bytes().end()};
}

}  // namespace

std::vector<TBytes> Seeds() {
    std::vector<TBytes> seeds{
        WriteScript({Says(Guaranteed, {.Kind = TM_Chat, .Text = "Hello"}),
                     {PlayerData, 20, core::EncodePlayerData({.Name = "Eva", .Admitted = true})},
                     {Start},
                     Says(Guaranteed, {.Kind = TM_GameStarted, .Tick = 9000}),
                     Says(Sequenced, {TM_TargetOn}),
                     Says(Sequenced, {.Kind = TM_PlayerDied, .Tick = 20000}),
                     {Play, 40}}),
        WriteScript({{Start}, {Batch, 5, OutOfOrderBatch()}, Says(Guaranteed, {TM_PlayerQuit})})};
    // Each step ends with a mark, so scripts can simply be joined: this one holds all the attacks
    // in a single battle.
    TBytes storm;
    for (const core::TWeaponClass* weaponClass : core::WeaponClasses()) {
        for (const uint8_t variant : {uint8_t{0}, kDefendedBit}) {
            // The level bits stay 0. Weapon 5 gives 0x85, or 0xC5 when defended; an id has to fit
            // the low four bits.
            const auto attack = static_cast<uint8_t>(kAttackBit | variant | weaponClass->WeaponId);
            if (core::IsGenuineAttack(AttackOf(attack))) {
                seeds.push_back(UnderAttack(attack));
                storm.insert(storm.end(), seeds.back().begin(), seeds.back().end());
            }
        }
    }
    seeds.push_back(storm);
    return seeds;
}

void Run(platform::TByteView input) {
    // A new duel for each input, so that no state or spent budget carries over.
    TDuel duel;
    for (const TStep& step : ReadScript(input)) {
        duel.Perform(step);
    }
}

}  // namespace fuzz
