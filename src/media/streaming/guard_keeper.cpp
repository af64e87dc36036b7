#include "media/streaming/guard_keeper.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "key_text.h"
#include "media/streaming/rc4.h"

namespace media {
namespace {

constexpr size_t kTrailerBytes = 4;

// The nibble tables of the CRC-16 with polynomial 0xA001. Every saved profile depends on them.
constexpr std::array<uint16_t, 16> kTableLow{0x0000, 0xC0C1, 0xC181, 0x0140, 0xC301, 0x03C0,
                                             0x0280, 0xC241, 0xC601, 0x06C0, 0x0780, 0xC741,
                                             0x0500, 0xC5C1, 0xC481, 0x0440};
constexpr std::array<uint16_t, 16> kTableHigh{0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                              0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                              0x5000, 0x9C01, 0x8801, 0x4400};

uint8_t KeySum(std::string_view key) {
    return static_cast<uint8_t>(std::accumulate(key.begin(), key.end(), 0U));
}

size_t SizeBeforeTrailer(platform::TByteView stream) {
    return stream.size() - std::min(stream.size(), kTrailerBytes);
}

}  // namespace

std::string_view BuiltInKeyText() {
    return kKeyText;
}

void TGuardKeeper::Encode(std::span<uint8_t> stream, std::string_view key) const {
    if (Method_ == TScrambleMethod::Rc4) {
        TRC4(key).CryptBuffer(stream);
        return;
    }
    const uint8_t sum = KeySum(key);
    for (uint8_t& byte : stream) {
        byte ^= sum;
    }
}

void TGuardKeeper::Decode(std::span<uint8_t> stream, std::string_view key) const {
    Encode(Method_ == TScrambleMethod::Rc4 ? stream : stream.first(SizeBeforeTrailer(stream)), key);
}

int32_t TGuardKeeper::Checksum(platform::TByteView stream) const {
    if (!ChecksumsOn_) {
        return 0;
    }
    uint16_t sum = 0;
    for (size_t pair = 0; pair < stream.size() / 2; ++pair) {
        const auto byte = static_cast<uint8_t>(stream[2 * pair] ^ sum);
        sum = kTableLow[byte & 15] ^ (sum >> 8) ^ kTableHigh[byte >> 4];
    }
    return sum;
}

bool TGuardKeeper::Verify(platform::TByteView stream, int32_t value) const {
    return !ChecksumsOn_ || Checksum(stream.first(SizeBeforeTrailer(stream))) == value;
}

std::string TGuardKeeper::DecodeString(std::string_view text) {
    return TRC4(kKeyText).CryptString(text);
}

}  // namespace media
