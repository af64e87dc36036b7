#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "platform/bytes.h"

namespace core {

class TPilexHandler;

// Ids below kFirstLocalEvent that have a length are streamed to peers; the numbers are protocol.
enum class TEventId : int32_t {
    evNull = 0,
    evRotate = 10,
    evDrop = 11,
    evMoveLeft = 12,
    evMoveRight = 13,
    evArenaTick = 50,
    evStreamTick = 90,
    evAttack = 224,      // TAttack
    evPlayerLost = 601,  // the player, once it has passed through one
    evPlayerLeft = 602,  // likewise
    evUserAbort = 603,
    evPlayerQuit = 604,  // likewise
    evDeactivate = 605,
    evAcidKey = 700,
    evMirrorTick = 2000,
    evSetFallSpeed = 10051,  // 1/32 cells per tick
    evReserved = 10052,
    evEnableWeapon = 10100,  // weapon id
    evInstallWeapons = 10101,
    evStart = 10220,
    evFinish = 10221,
    evPause = 10222,
    evResume = 10223,
    evAttachScorer = 10300,  // the scorer
    evPieceMoved = 10301,
    evRowsRemoved = 10302,  // rows
    evPieceLanded = 10303,
    evPieceDropped = 10304,  // rows
    evSetScore = 10305,      // score
    evAddScore = 10306,      // points
    evAddPoints = 10307,     // points
    evAddEnergy = 10308,     // energy
    evSubEnergy = 10309,     // energy
    evPieceStarted = 10310,  // piece value
    evPieceFinished = 10311,
    evSolverCreate = 10800,
    evSolverSuspend = 10801,
    evSolverResume = 10802,
    evSolverDestroy = 10803,
};
using enum TEventId;

constexpr int32_t kFirstLocalEvent = 10000;

// Also the resource kind of a weapon's pictures and sounds. An attack from a peer may carry any
// other number.
enum TWeaponId : int16_t {
    wiDefault,
    wiMutant,
    wiGarbage,
    wiWind,
    wiGhost,
    wiTimeBomb,
    wiMine,
    wiBall,
    wiCross,
    wiAcid,
    wiRotate,
    wiSpeed,
    wiExplode,
    wiInvert,
};

constexpr int kWeaponIdCount = wiInvert + 1;

struct TAttack {
    TWeaponId WeaponId = wiDefault;
    bool Defended = false;  // a defense of the target paid for it
    bool OneShot = false;   // it leaves the pool when it is taken
    int32_t Strength = 0;   // the chosen level, or the weapon's attack value

    friend bool operator==(const TAttack&, const TAttack&) = default;
};

// What the objects of a battle say to each other. The comments on TEventId name each argument.
struct THandlerEvent {
    TEventId Id = evNull;
    std::variant<std::monostate, int32_t, TAttack, TPilexHandler*> Argument;

    // Each raises when the event carries another kind of argument.
    int32_t Value() const { return std::get<int32_t>(Argument); }
    TAttack& Attack() { return std::get<TAttack>(Argument); }
    const TAttack& Attack() const { return std::get<TAttack>(Argument); }
    TPilexHandler* Handler() const { return std::get<TPilexHandler*>(Argument); }

    friend bool operator==(const THandlerEvent&, const THandlerEvent&) = default;
};

// Bytes of an event's record, id included; 0 for an id that has none.
int GetEventLength(TEventId id);

// True for the ids that travel between peers.
bool IsStreamed(TEventId id);

// The record of a streamed event.
void WriteEvent(platform::TByteWriter& writer, const THandlerEvent& event);

// Nothing for an id that is not streamed; raises EReadError when the record is cut short.
std::optional<THandlerEvent> ReadEvent(platform::TByteReader& reader);

}  // namespace core
