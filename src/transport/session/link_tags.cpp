#include "transport/session/link_tags.h"

#include <cstring>
#include <stdexcept>

namespace transport {
namespace {

void Initialise() {
    if (sodium_init() < 0) {
        throw std::runtime_error("No source of random numbers");
    }
}

std::array<uint8_t, kSequenceSize> BytesOf(uint64_t sequence) {
    platform::TByteWriter writer;
    writer.WriteU64(sequence);
    const platform::TBytes bytes = writer.Take();
    std::array<uint8_t, kSequenceSize> result{};
    std::memcpy(result.data(), bytes.data(), result.size());
    return result;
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

TTrailerMaker::TTrailerMaker(const TLinkKey& key, uint64_t sequence) : Sequence_(sequence) {
    crypto_generichash_init(&State_, key.data(), key.size(), kTagSize);
    const auto bytes = BytesOf(sequence);
    crypto_generichash_update(&State_, bytes.data(), bytes.size());
}

void TTrailerMaker::Add(platform::TByteView bytes) {
    crypto_generichash_update(&State_, bytes.data(), bytes.size());
}

TTrailer TTrailerMaker::Finish() {
    TTrailer trailer{};
    const auto sequence = BytesOf(Sequence_);
    std::memcpy(trailer.data(), sequence.data(), sequence.size());
    crypto_generichash_final(&State_, trailer.data() + kSequenceSize, kTagSize);
    return trailer;
}

std::optional<uint64_t> CheckTrailer(const TLinkKey& key, platform::TByteView datagram) {
    if (datagram.size() < kTrailerSize) {
        return std::nullopt;
    }
    const platform::TByteView trailer = datagram.last(kTrailerSize);
    uint64_t sequence = platform::TByteReader(trailer).ReadU64();
    TTrailerMaker maker(key, sequence);
    maker.Add(datagram.first(datagram.size() - kTrailerSize));
    const TTrailer expected = maker.Finish();
    if (sequence == 0 || sodium_memcmp(expected.data() + kSequenceSize,
                                       trailer.data() + kSequenceSize, kTagSize) != 0) {
        return std::nullopt;
    }
    return sequence;
}

bool TReplayWindow::IsNew(uint64_t sequence) const {
    if (sequence > Highest_) {
        return true;
    }
    const uint64_t back = Highest_ - sequence;
    return back < 64 && (Seen_ & (uint64_t{1} << back)) == 0;
}

void TReplayWindow::Take(uint64_t sequence) {
    if (sequence > Highest_) {
        const uint64_t ahead = sequence - Highest_;
        Seen_ = ahead >= 64 ? 0 : Seen_ << ahead;
        Highest_ = sequence;
        Seen_ |= 1;
    } else {
        Seen_ |= uint64_t{1} << (Highest_ - sequence);
    }
}

TProof ProofOf(const TLinkKey& secret, TAddress caller, const TPublicKey& key, uint32_t period) {
    platform::TByteWriter writer;
    writer.WriteU32(caller.Ip);
    writer.WriteU16(caller.Port);
    writer.WriteU32(period);
    writer.WriteBytes(key);
    const platform::TBytes material = writer.Take();
    TProof proof{};
    crypto_generichash(proof.data(), proof.size(), material.data(), material.size(), secret.data(),
                       secret.size());
    return proof;
}

}  // namespace transport
