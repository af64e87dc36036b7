#pragma once

#include <cstdint>
#include <optional>

#include "platform/bytes.h"

namespace transport {

// Whether a datagram is for a link and holds only what our links send. ENet must see no other: its
// limit on waiting data counts neither the 128 KB that it sets aside for a fragment with a forged
// count, nor the empty unreliable packets that it keeps behind a gap. The tag is not part of it,
// and a datagram whose commands travelled compressed is given decompressed.
bool IsExpectedLinkDatagram(platform::TByteView bytes);

struct TConnectRequest {
    uint32_t ConnectId = 0;  // the caller's name for the link
};

// A datagram for no link yet must hold one connect request and nothing else: this gives what the
// request carries.
std::optional<TConnectRequest> ConnectRequestIn(platform::TByteView bytes);

}  // namespace transport
