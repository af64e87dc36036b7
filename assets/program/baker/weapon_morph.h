#pragma once

#include "assets/main/artwork.h"
#include "platform/bytes.h"

namespace assets {

// The inventory page's FLC animation, in which each weapon's icon melts into the next.
platform::TBytes WeaponMorph(const TArtwork& artwork);

}  // namespace assets
