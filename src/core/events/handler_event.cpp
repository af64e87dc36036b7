/*
 * Turns events into byte records for peers and back. A table of record lengths, together with the
 * limit for local ids, decides which events may travel. A record is the id as a 32-bit number, and
 * evAttack alone adds a body. WriteAttack and ReadAttack must therefore keep the same fields in
 * the same order and agree with the length in the table.
 */
#include "core/events/handler_event.h"

#include <algorithm>
#include <array>

#include "platform/errors.h"

namespace core {
namespace {

struct TEventLength {
    TEventId Id;
    int Bytes;
};

constexpr auto kEventLengths = std::to_array<TEventLength>({
    {evNull, 4},         {evStreamTick, 4},   {evRotate, 4},         {evDrop, 4},
    {evMoveLeft, 4},     {evMoveRight, 4},    {evSetFallSpeed, 5},   {evReserved, 5},
    {evArenaTick, 4},    {evEnableWeapon, 8}, {evInstallWeapons, 8}, {evStart, 4},
    {evFinish, 4},       {evPause, 4},        {evResume, 4},         {evAttack, 22},
    {evAttachScorer, 8}, {evRowsRemoved, 5},  {evPieceLanded, 4},    {evPieceDropped, 5},
    {evSetScore, 8},     {evAddScore, 8},     {evAddPoints, 8},      {evAddEnergy, 8},
    {evSubEnergy, 8},
});

// With the 4-byte id, the fields of 2, 1, 1 and 4 bytes and these 10, an attack's record makes up
// the 22 bytes in the table.
constexpr size_t kAttackReservedBytes = 10;

void WriteAttack(platform::TByteWriter& writer, const TAttack& attack) {
    writer.WriteI16(attack.WeaponId);
    writer.WriteU8(attack.Defended);
    writer.WriteU8(attack.OneShot);
    writer.WriteI32(attack.Strength);
    writer.WriteZeros(kAttackReservedBytes);
}

TAttack ReadAttack(platform::TByteReader& reader) {
    // A braced list is evaluated from left to right, so the reads follow the order of the stream.
    // A flag byte other than 1 reads as false.
    const TAttack attack{.WeaponId = static_cast<TWeaponId>(reader.ReadI16()),
                         .Defended = reader.ReadU8() == 1,
                         .OneShot = reader.ReadU8() == 1,
                         .Strength = reader.ReadI32()};
    reader.Skip(kAttackReservedBytes);
    return attack;
}

}  // namespace

int GetEventLength(TEventId id) {
    const auto entry = std::ranges::find(kEventLengths, id, &TEventLength::Id);
    return entry == kEventLengths.end() ? 0 : entry->Bytes;
}

bool IsStreamed(TEventId id) {
    // Both tests are needed: evAddScore has a length but is a local id, and evPlayerLost has a low
    // id but no length.
    return static_cast<int32_t>(id) < kFirstLocalEvent && GetEventLength(id) != 0;
}

void WriteEvent(platform::TByteWriter& writer, const THandlerEvent& event) {
    platform::Assert(IsStreamed(event.Id), "Event is not streamed", "Handler");
    writer.WriteI32(static_cast<int32_t>(event.Id));
    if (event.Id == evAttack) {
        WriteAttack(writer, event.Attack());
    }
}

std::optional<THandlerEvent> ReadEvent(platform::TByteReader& reader) {
    const auto id = static_cast<TEventId>(reader.ReadI32());
    if (!IsStreamed(id)) {
        // Only the id has been consumed here. The length of an unknown record is not known, so a
        // caller cannot skip to the next one.
        return std::nullopt;
    }
    return id == evAttack ? THandlerEvent{id, ReadAttack(reader)} : THandlerEvent{id};
}

}  // namespace core
