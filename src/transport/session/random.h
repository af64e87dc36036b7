#pragma once

#include <cstdint>

#include "transport/api/transport_api.h"

// Values that nobody can guess.
namespace transport {

uint64_t RandomSecret();
TGuid RandomGuid();

}  // namespace transport
