#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <sodium.h>

#include "platform/bytes.h"
#include "transport/session/address.h"

// The keys of a link, which its two ends agree by an ephemeral key exchange, and the tags by which
// a datagram proves that it comes from the link's other end, in that direction, and only once.
namespace transport {

using TLinkKey = std::array<uint8_t, 32>;
using TPublicKey = std::array<uint8_t, crypto_kx_PUBLICKEYBYTES>;
using TProof = std::array<uint8_t, 16>;

TLinkKey RandomLinkKey();

struct TKeyPair {
    TPublicKey Public{};
    std::array<uint8_t, crypto_kx_SECRETKEYBYTES> Secret{};
};

TKeyPair NewKeyPair();

// One key for each direction, so that a datagram sent back to its sender proves nothing.
struct TLinkKeys {
    TLinkKey Receive{};
    TLinkKey Send{};
};

// Nothing for a public key that yields no secret.
std::optional<TLinkKeys> CallerKeys(const TKeyPair& caller, const TPublicKey& callee);
std::optional<TLinkKeys> CalleeKeys(const TKeyPair& callee, const TPublicKey& caller);

// What a datagram of a link ends in: a tag of its number in its direction, counted from 1, of the
// link's connect id, which both ends know and which the datagram does not carry, and of the bytes
// before the tag. The low 32 bits of the number travel in ENet's header, where ENet would put the
// connect id. The tag is the first 96 bits of a keyed hash, as long as the tags of IPsec: nobody
// who lacks the key forges one but by guessing, a datagram for each guess.
constexpr size_t kTagSize = 12;
using TTag = std::array<uint8_t, kTagSize>;

TTag TagOf(const TLinkKey& key, uint64_t sequence, uint32_t connectId, platform::TByteView bytes);

// Whether the datagram ends in the tag that the key gives it for that number and connect id.
bool HasTag(const TLinkKey& key, uint64_t sequence, uint32_t connectId,
            platform::TByteView datagram);

// Remembers which sequence numbers have come, so that no datagram is taken twice, however long
// the battle. Datagrams may overtake each other by up to 64 places.
class TReplayWindow {
public:
    // Of the numbers whose low 32 bits these are, the one nearest to the highest taken.
    uint64_t Widen(uint32_t low) const;

    bool IsNew(uint64_t sequence) const;
    void Take(uint64_t sequence);

private:
    uint64_t Highest_ = 0;
    uint64_t Seen_ = 0;  // bit n: Highest_ - n
};

// What a caller at an address must show, with its public key, in the given period to be given a
// link.
TProof ProofOf(const TLinkKey& secret, TAddress caller, const TPublicKey& key, uint32_t period);

}  // namespace transport
