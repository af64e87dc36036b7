/*
 * Guards what peers of different builds must share: it is written into one byte stream, hashed,
 * and compared with a recorded digest and protocol version. Digest runs the Write functions over
 * one writer in a fixed order, and since the hash depends on order, a reordered table counts as a
 * change just as a new value does. A second check probes the decoder to make sure that
 * kTravelling, from which sample messages are built, misses no kind that is read.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/frame/war_frame.h"
#include "core/players/published_player_data.h"
#include "core/weapons/weapon_class.h"
#include "netbattle/messages/net_message.h"
#include "netbattle/messages/send_batch.h"
#include "platform/errors.h"

namespace netbattle {
namespace {

using platform::TByteWriter;

struct TAgreement {
    int32_t Version;
    uint64_t Digest;
};

// What peers must agree on, and the protocol version under which they do. Either changes only
// with the other.
constexpr TAgreement kRecorded{.Version = 40, .Digest = 0x0665AC3DC868491A};

constexpr int32_t kMinorVersions = 10;  // versions that differ in their last digit play together

// The kinds that travel, each with a message whose fields all hold something.
constexpr std::array kTravelling{
    TM_GameEvents,  TM_Attack,      TM_TargetOn,     TM_TargetOff,    TM_PlayerDied,
    TM_PlayerQuit,  TM_EchoRequest, TM_EchoResponse, TM_SlaveReady,   TM_StartNetGame,
    TM_GameStarted, TM_Admitted,    TM_HostLost,     TM_NetEnterSync, TM_Chat,
};

// The strength has four different bytes, so that a lost or swapped byte changes the digest; the
// numbers in the samples below follow the same pattern.
constexpr core::TAttack kSampleAttack{
    .WeaponId = core::wiWind, .Defended = true, .OneShot = true, .Strength = 0x01020304};

TNetMessage Sample(TNetKind kind, core::THandlerEvent event = {core::evAttack, kSampleAttack}) {
    return {.Kind = kind, .Tick = 0x11223344, .Seed = 0x55667788, .Event = event, .Text = "Gravok"};
}

// 64-bit FNV-1a.
uint64_t Hash(platform::TByteView bytes) {
    // The starting value is also the result for no bytes. The product wraps modulo 2^64, as the
    // algorithm wants.
    uint64_t hash = 0xCBF29CE484222325;
    for (const uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return hash;
}

std::vector<core::TEventId> StreamedEvents() {
    std::vector<core::TEventId> events;
    // Ids come in ascending order, and those that are not streamed are left out, so they have no
    // part in the digest.
    for (int32_t id = 0; id < core::kFirstLocalEvent; ++id) {
        if (core::IsStreamed(static_cast<core::TEventId>(id))) {
            events.push_back(static_cast<core::TEventId>(id));
        }
    }
    return events;
}

void WriteWeapons(TByteWriter& writer) {
    for (const core::TWeaponClass* weapon : core::WeaponClasses()) {
        writer.WriteI16(weapon->WeaponId);
        // A class without a parent is written as -1.
        writer.WriteI16(weapon->Parent == nullptr ? -1 : weapon->Parent->WeaponId);
        writer.WriteU8(static_cast<uint8_t>(weapon->Priority));
        writer.WriteU8(weapon->IsWeapon() ? 1 : 0);
        writer.WriteU8(weapon->HasDefense() ? 1 : 0);
        writer.WriteI32(weapon->AttackValue);
        for (const core::TWeaponLevel& level : weapon->Properties.Levels) {
            writer.WriteI32(level.Strength);
        }
        // Marks where the levels end, since their number is not written.
        writer.WriteI32(-1);
    }
}

void WriteEvents(TByteWriter& writer) {
    for (const core::TEventId id : StreamedEvents()) {
        writer.WriteI32(static_cast<int32_t>(id));
        writer.WriteI32(core::GetEventLength(id));
    }
}

void WriteMessages(TByteWriter& writer) {
    for (const core::TEventId id : StreamedEvents()) {
        // An attack event needs its attack as a body; the others are sampled with their id alone.
        const core::THandlerEvent event =
            id == core::evAttack ? core::THandlerEvent{id, kSampleAttack} : core::THandlerEvent{id};
        writer.WriteBytes(EncodeMessage(Sample(TM_GameEvents, event)));
    }
    // TM_GameEvents was covered above event by event and comes once more here, with the default
    // attack.
    for (const TNetKind kind : kTravelling) {
        writer.WriteBytes(EncodeMessage(Sample(kind)));
    }
    writer.WriteBytes(core::EncodePlayerData({.Name = "Gravok",
                                              .Skill = core::TSkill::Expert,
                                              .Rounds = 0x21222324,
                                              .RandomSeed = 0x31323334,
                                              .Joinable = true,
                                              .Version = 0x41424344,
                                              .Admitted = true}));
}

// Frames in their envelopes, and a run of tick markers, as one batch.
void WriteBatch(TByteWriter& writer) {
    TSendBatch batch;
    // Counts on through both loops: the markers for ticks 7 to 9 take 0x0A0B0C0D to 0x0A0B0C0F,
    // and the four envelopes 0x0A0B0C10 to 0x0A0B0C13.
    int32_t sequence = 0x0A0B0C0D;
    for (int32_t tick = 7; tick < 10; ++tick) {
        batch.Add({.Sequence = sequence++,
                   .Payload = EncodeMessage(
                       {.Kind = TM_GameEvents, .Tick = tick, .Event = {core::evStreamTick}})});
    }
    for (const TPipedKind kind : {pmSequenced, pmResendRequest, pmResent, pmGuaranteed}) {
        batch.Add({.Kind = kind,
                   .Sequence = sequence++,
                   .Addressee = 0x51525354,
                   .Payload = EncodeMessage(Sample(TM_Attack))});
    }
    writer.WriteBytes(batch.Bytes());
}

// Weapon ids and their order, event ids and their lengths, the tick period, and the bytes of each
// message, its envelope and a batch.
uint64_t Digest() {
    TByteWriter writer;
    WriteWeapons(writer);
    WriteEvents(writer);
    writer.WriteI32(core::TWarFrame::kTickInterval);
    WriteMessages(writer);
    WriteBatch(writer);
    return Hash(writer.Bytes());
}

// Every kind that a peer's message may bear and that is read as one.
std::vector<TNetKind> KindsThatAreRead() {
    std::vector<TNetKind> kinds;
    // The counter must be wider than 16 bits, or it could never pass UINT16_MAX and the loop would
    // not end.
    for (int32_t kind = 0; kind <= UINT16_MAX; ++kind) {
        TByteWriter message;
        // Nothing follows the kind. A kind that is read either decodes or raises EReadError for
        // want of its body, and both count; for others the decoder returns an empty result.
        message.WriteI32(kind);
        try {
            if (DecodeMessage(message.Bytes())) {
                kinds.push_back(static_cast<TNetKind>(kind));
            }
        } catch (const platform::EReadError&) {
            kinds.push_back(static_cast<TNetKind>(kind));
        }
    }
    return kinds;
}

TEST(AgreementTest, EveryKindThatIsReadIsInTheDigest) {
    std::vector<TNetKind> travelling(kTravelling.begin(), kTravelling.end());
    // KindsThatAreRead counts upwards, so the list must be sorted for an element by element
    // comparison.
    std::ranges::sort(travelling);
    EXPECT_EQ(KindsThatAreRead(), travelling);
}

TEST(AgreementTest, WhatPeersMustAgreeOnChangesOnlyWithTheProtocolVersion) {
    const TAgreement now{.Version = core::kPublishedVersion, .Digest = Digest()};
    std::ostringstream record;
    // The version is written before the switch to hex. The width of 16 keeps the leading zeros of
    // the digest.
    record << "record {.Version = " << now.Version << ", .Digest = 0x" << std::hex << std::uppercase
           << std::setw(16) << std::setfill('0') << now.Digest << "} as kRecorded.";
    // Versions 40 and 41 both divide to 4, so their games would meet although they no longer
    // agree; a step to 50 keeps them apart.
    if (now.Digest != kRecorded.Digest &&
        now.Version / kMinorVersions == kRecorded.Version / kMinorVersions) {
        FAIL()
            << "What peers must agree on has changed, but the protocol version has not: raise the "
               "tens of kPublishedVersion, so that games that speak apart do not meet, then "
            << record.str();
    }
    // Here the tens have moved as well, so only the record is out of date, and the test fails
    // until the printed values are copied into it.
    if (now.Digest != kRecorded.Digest) {
        FAIL() << "What peers must agree on has changed with the protocol version: "
               << record.str();
    }
    // The digest is the same but the version is not, for example 41 instead of 40. That may be
    // meant, yet the record still has to follow.
    if (now.Version != kRecorded.Version) {
        FAIL() << "The protocol version has changed, but nothing that peers must agree on: if that "
                  "is meant, "
               << record.str();
    }
}

}  // namespace
}  // namespace netbattle
