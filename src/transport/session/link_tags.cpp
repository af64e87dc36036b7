#include "transport/session/link_tags.h"

#include <cstring>
#include <stdexcept>

#include "platform/bytes.h"

namespace transport {
namespace {

constexpr size_t kHashSize = crypto_generichash_BYTES_MIN;

void Initialise() {
    if (sodium_init() < 0) {
        throw std::runtime_error("No source of random numbers");
    }
}

uint32_t FirstWordOf(const std::array<uint8_t, kHashSize>& hash) {
    uint32_t word = 0;
    std::memcpy(&word, hash.data(), sizeof(word));
    return word;
}

}  // namespace

TLinkKey RandomLinkKey() {
    Initialise();
    TLinkKey key;
    randombytes_buf(key.data(), key.size());
    return key;
}

TLinkKey LinkKeyOf(uint32_t connectId, uint32_t cookie) {
    platform::TByteWriter writer;
    writer.WriteBytes(platform::AsBytes(std::string_view("Gravok Fracas link")));
    writer.WriteU32(connectId);
    writer.WriteU32(cookie);
    const platform::TBytes material = writer.Take();
    TLinkKey key;
    crypto_generichash(key.data(), key.size(), material.data(), material.size(), nullptr, 0);
    return key;
}

TLinkTag::TLinkTag(const TLinkKey& key) {
    crypto_generichash_init(&State_, key.data(), key.size(), kHashSize);
}

void TLinkTag::Add(platform::TByteView bytes) {
    crypto_generichash_update(&State_, bytes.data(), bytes.size());
}

uint32_t TLinkTag::Finish() {
    std::array<uint8_t, kHashSize> hash{};
    crypto_generichash_final(&State_, hash.data(), hash.size());
    return FirstWordOf(hash);
}

uint32_t CookieOf(const TLinkKey& secret, TAddress caller, uint32_t period) {
    platform::TByteWriter writer;
    writer.WriteU32(caller.Ip);
    writer.WriteU16(caller.Port);
    writer.WriteU32(period);
    TLinkTag tag(secret);
    tag.Add(writer.Take());
    return tag.Finish();
}

}  // namespace transport
