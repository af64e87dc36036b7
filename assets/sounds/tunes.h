#pragma once

#include "platform/bytes.h"

// The background music, as wave files that loop.
namespace assets {

platform::TBytes MysticTune();
platform::TBytes ClassicTune();
platform::TBytes DigitalTune();

}  // namespace assets
