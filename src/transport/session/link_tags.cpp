/*
 * Agrees a link's keys, tags datagrams with a keyed hash and tells new sequence numbers from taken
 * ones. Each end joins its own key pair to the other's public key, through CallerKeys on one side
 * and CalleeKeys on the other, so that the caller's Send equals the callee's Receive. Widen
 * restores the full number that HasTag needs from its low 32 bits. IsNew only asks, and Take alone
 * changes the window.
 */
#include "transport/session/link_tags.h"

#include <algorithm>
#include <stdexcept>

namespace transport {
namespace {

// A repeated call costs nothing: sodium_init answers 1 when the library is ready already, and only
// a negative answer is a failure.
void Initialise() {
    if (sodium_init() < 0) {
        throw std::runtime_error("No source of random numbers");
    }
}

}  // namespace

TLinkKey RandomLinkKey() {
    Initialise();
    TLinkKey key;
    randombytes_buf(key.data(), key.size());
    return key;
}

TKeyPair NewKeyPair() {
    Initialise();
    TKeyPair pair;
    crypto_kx_keypair(pair.Public.data(), pair.Secret.data());
    return pair;
}

std::optional<TLinkKeys> CallerKeys(const TKeyPair& caller, const TPublicKey& callee) {
    TLinkKeys keys;
    if (crypto_kx_client_session_keys(keys.Receive.data(), keys.Send.data(), caller.Public.data(),
                                      caller.Secret.data(), callee.data()) != 0) {
        return std::nullopt;
    }
    return keys;
}

std::optional<TLinkKeys> CalleeKeys(const TKeyPair& callee, const TPublicKey& caller) {
    TLinkKeys keys;
    if (crypto_kx_server_session_keys(keys.Receive.data(), keys.Send.data(), callee.Public.data(),
                                      callee.Secret.data(), caller.data()) != 0) {
        return std::nullopt;
    }
    return keys;
}

TTag TagOf(const TLinkKey& key, uint64_t sequence, uint32_t connectId, platform::TByteView bytes) {
    platform::TByteWriter writer;
    writer.WriteU64(sequence);
    writer.WriteU32(connectId);
    // The number and the id come first and have a fixed width, so no other number, id and bytes
    // give the hash the same input.
    const platform::TBytes prefix = writer.Take();
    // The hash gives no fewer than 16 bytes, of which the tag keeps the first 12.
    std::array<uint8_t, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash_state state{};
    crypto_generichash_init(&state, key.data(), key.size(), hash.size());
    crypto_generichash_update(&state, prefix.data(), prefix.size());
    crypto_generichash_update(&state, bytes.data(), bytes.size());
    crypto_generichash_final(&state, hash.data(), hash.size());
    TTag tag{};
    std::copy_n(hash.begin(), tag.size(), tag.begin());
    return tag;
}

bool HasTag(const TLinkKey& key, uint64_t sequence, uint32_t connectId,
            platform::TByteView datagram) {
    // Numbers count from 1, so 0 belongs to no datagram. The size check keeps the subtraction
    // below from wrapping.
    if (sequence == 0 || datagram.size() < kTagSize) {
        return false;
    }
    const TTag expected =
        TagOf(key, sequence, connectId, datagram.first(datagram.size() - kTagSize));
    // Takes the same time wherever the bytes differ, so the timing does not tell how much of a
    // guess was right.
    return sodium_memcmp(expected.data(), datagram.last(kTagSize).data(), kTagSize) == 0;
}

uint64_t TReplayWindow::Widen(uint32_t low) const {
    constexpr uint64_t kRound = uint64_t{1} << 32;
    constexpr uint64_t kHalf = kRound / 2;
    // First guess: the round of Highest_ with the new low half. After 0xFFFFFFFE, low 3 gives 3,
    // over half a round behind, so a round is added: 0x100000003, five ahead.
    uint64_t sequence = (Highest_ & ~(kRound - 1)) | low;
    if (sequence + kHalf < Highest_) {
        sequence += kRound;
    } else if (sequence > Highest_ + kHalf && sequence >= kRound) {
        // With Highest_ 0x100000005, low 0xFFFFFFFE lands here and becomes 0xFFFFFFFE, seven back.
        // In the first round there is nothing to subtract from, hence the second condition.
        sequence -= kRound;
    }
    return sequence;
}

bool TReplayWindow::IsNew(uint64_t sequence) const {
    if (sequence > Highest_) {
        return true;
    }
    const uint64_t back = Highest_ - sequence;
    // A number 64 or more back has no bit left and counts as taken. The test comes first because a
    // shift by 64 is undefined.
    return back < 64 && (Seen_ & (uint64_t{1} << back)) == 0;
}

void TReplayWindow::Take(uint64_t sequence) {
    if (sequence > Highest_) {
        const uint64_t ahead = sequence - Highest_;
        // From 10 to 13 the bits move up by 3, so 10 is now bit 3 and bit 0 is free for 13. A jump
        // of 64 or more leaves no old bit.
        Seen_ = ahead >= 64 ? 0 : Seen_ << ahead;
        Highest_ = sequence;
        Seen_ |= 1;
    } else {
        // Needs a number less than 64 back, so IsNew must have agreed to it first.
        Seen_ |= uint64_t{1} << (Highest_ - sequence);
    }
}

TProof ProofOf(const TLinkKey& secret, TAddress caller, const TPublicKey& key, uint32_t period) {
    platform::TByteWriter writer;
    writer.WriteU32(caller.Ip);
    writer.WriteU16(caller.Port);
    writer.WriteU32(period);
    writer.WriteBytes(key);
    // The same input gives the same proof, so a proof can be checked by making it again, with
    // nothing stored for each caller.
    const platform::TBytes material = writer.Take();
    TProof proof{};
    crypto_generichash(proof.data(), proof.size(), material.data(), material.size(), secret.data(),
                       secret.size());
    return proof;
}

}  // namespace transport
