#pragma once

#include "platform/bytes.h"

namespace assets {

// The bytes of the resource library that is part of the program itself.
platform::TByteView ProgramResources();

}  // namespace assets
