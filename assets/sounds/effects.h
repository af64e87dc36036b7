#pragma once

#include "platform/bytes.h"

// The sound effects, as wave files. Only the fuse loops.
namespace assets {

platform::TBytes Thud();
platform::TBytes RisingChime();
platform::TBytes Fanfare();
platform::TBytes Blast();
platform::TBytes CircuitBlast();
platform::TBytes Wail();
platform::TBytes Gust();
platform::TBytes Sizzle();
platform::TBytes BurningFuse();
platform::TBytes KitchenTick();
platform::TBytes ClockTick();
platform::TBytes CountdownBeep();

}  // namespace assets
