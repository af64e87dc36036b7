#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/handler_event.h"
#include "platform/bytes.h"

namespace netbattle {

// The numbers are protocol. The comments name the fields of TNetMessage that a kind carries.
enum class TNetKind : int32_t {
    // The battle's, sent in sequence.
    TM_GameEvents = 1824,  // Tick (the board's tick number), Event
    TM_Attack = 1825,      // Event
    TM_TargetOn = 1826,
    TM_TargetOff = 1827,
    TM_PlayerDied = 1828,  // Tick
    TM_PlayerQuit = 1829,

    // The organizer's, sent guaranteed to one player at a time.
    TM_EchoRequest = 1834,
    TM_EchoResponse = 1835,  // Tick
    TM_SlaveReady = 1836,
    TM_StartNetGame = 1837,  // Tick (in the receiver's clock), Seed
    TM_GameStarted = 1838,   // Tick
    TM_Admitted = 1839,
    TM_HostLost = 1840,
    TM_NetEnterSync = 1841,
    TM_Chat = 1842,  // Text

    // Made from the transport's session events. They never travel.
    TM_PlayerCreated = 1844,
    TM_PlayerDestroyed = 1845,
    TM_SessionLost = 1846,
    TM_BecameHost = 1847,
    TM_PlayerDataChanged,
    TM_MessageLost,  // a sender was stopped, as it could not be kept in order
};
using enum TNetKind;

struct TNetMessage {
    TNetKind Kind;
    int32_t Tick = 0;  // the sender's tick count, unless the kind says otherwise
    int32_t Seed = 0;
    core::THandlerEvent Event;
    std::string Text;

    friend bool operator==(const TNetMessage&, const TNetMessage&) = default;
};

// Bytes of a chat line's field, its terminator included.
constexpr size_t kChatFieldBytes = 46;

platform::TBytes EncodeMessage(const TNetMessage& message);

// Nothing for a kind that does not travel. Raises EReadError for a message that is not of its
// kind's length or carries an event that cannot be replayed.
std::optional<TNetMessage> DecodeMessage(platform::TByteView bytes);

// Reads the tick number and the event of a TM_GameEvents message, raising like DecodeMessage.
TNetMessage ReadStreamRecord(platform::TByteReader& reader);
void WriteStreamRecord(platform::TByteWriter& writer, const TNetMessage& message);

}  // namespace netbattle
