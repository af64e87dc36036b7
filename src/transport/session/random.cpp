/*
 * Draws secrets and GUIDs straight from std::random_device, with no seeded generator between.
 */
#include "transport/session/random.h"

#include <random>

namespace transport {

uint64_t RandomSecret() {
    std::random_device device;
    // The distribution asks the device as often as it must to fill all 64 bits.
    return std::uniform_int_distribution<uint64_t>()(device);
}

TGuid RandomGuid() {
    std::random_device device;
    TGuid guid{.Part1 = device(),
               .Part2 = static_cast<uint16_t>(device()),
               .Part3 = static_cast<uint16_t>(device())};
    for (uint8_t& byte : guid.Part4) {
        byte = static_cast<uint8_t>(device());
    }
    return guid;
}

}  // namespace transport
