#pragma once

#include <cstdint>

#include "platform/bytes.h"
#include "transport/api/transport_api.h"

namespace netbattle {

// A peer may send any other number.
enum class TPipedKind : uint8_t {
    pmSequenced = 1,      // goes to everybody, and is delivered in order by its addressee
    pmResendRequest = 2,  // Sequence is missing from the stream of the addressee
    pmResent = 3,         // a sequenced frame, sent again
    pmGuaranteed = 4,     // goes to one player, and is delivered at once
};
using enum TPipedKind;

using transport::kEveryPlayer;
using transport::TPlayerId;

// One message in its envelope: the unit that goes into a send batch.
struct TPipedFrame {
    TPipedKind Kind = pmSequenced;
    int32_t Sequence = 0;
    TPlayerId Addressee = kEveryPlayer;
    platform::TBytes Payload;

    // Bytes on the wire.
    size_t Size() const;

    friend bool operator==(const TPipedFrame&, const TPipedFrame&) = default;
};

void WriteFrame(platform::TByteWriter& writer, const TPipedFrame& frame);

// Raises EReadError when the bytes are too few for an envelope.
TPipedFrame ReadFrame(platform::TByteView bytes);

// Sequence and tick numbers come from peers, so counting on from them must not overflow.
constexpr int32_t CountOn(int32_t number, int steps) {
    return static_cast<int32_t>(static_cast<uint32_t>(number) + static_cast<uint32_t>(steps));
}

}  // namespace netbattle
