#pragma once

#include <array>
#include <cstdint>

#include <sodium.h>

#include "platform/bytes.h"
#include "transport/session/address.h"

// Keyed tags, by which a datagram proves that it comes from its link's real peer.
namespace transport {

using TLinkKey = std::array<uint8_t, 32>;

// For what belongs to no link yet.
constexpr TLinkKey kNoLinkKey{};

TLinkKey RandomLinkKey();

// Both numbers travel only in the connect request, so nobody who cannot read the wire knows them.
TLinkKey LinkKeyOf(uint32_t connectId, uint32_t cookie);

// A 32-bit tag of bytes that may come in several pieces.
class TLinkTag {
public:
    explicit TLinkTag(const TLinkKey& key);

    void Add(platform::TByteView bytes);
    uint32_t Finish();

private:
    crypto_generichash_state State_{};
};

// What a caller at an address must show in the given period to be given a link.
uint32_t CookieOf(const TLinkKey& secret, TAddress caller, uint32_t period);

}  // namespace transport
