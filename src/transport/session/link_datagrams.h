#pragma once

#include "platform/bytes.h"

namespace transport {

// Whether a datagram holds only what our links send. ENet must see no other: its limit on waiting
// data counts neither the 128 KB that it sets aside for a fragment with a forged count, nor the
// empty unreliable packets that it keeps behind a gap.
bool IsExpectedLinkDatagram(platform::TByteView bytes);

}  // namespace transport
