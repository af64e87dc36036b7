/*
 * Sets up a 256-entry permutation from the key, then draws one keystream byte from it for each
 * byte processed. The text, file and buffer calls all advance the same S_, I_ and J_, so both
 * sides must process the same lengths in the same order.
 */
#include "media/streaming/rc4.h"

#include <numeric>
#include <utility>

#include "platform/files.h"

namespace media {

TRC4::TRC4(std::string_view key) {
    std::iota(S_.begin(), S_.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t n = 0; n < S_.size(); ++n) {
        // The uint8_t sum wraps modulo 256, so j stays a valid index. The test for an empty key
        // avoids a modulo by zero, and key bytes past the 256th have no effect.
        j += S_[n] + (key.empty() ? 0 : key[n % key.size()]);
        std::swap(S_[n], S_[j]);
    }
}

void TRC4::CryptBuffer(std::span<uint8_t> buffer) {
    // Checked before any keystream is drawn, so a refused buffer leaves both the data and the
    // stream position as they were.
    if (buffer.size() > kMaxBufferBytes) {
        throw EScramblerError("Too much data to scramble");
    }
    for (uint8_t& byte : buffer) {
        byte ^= NextKeyByte();
    }
}

std::string TRC4::CryptString(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        throw EScramblerError("Text too long to scramble");
    }
    std::string result(text);
    for (char& character : result) {
        character = static_cast<char>(CryptTextByte(static_cast<uint8_t>(character)));
    }
    return result;
}

// Unlike the other two calls this has no size limit, and the whole file is held in memory.
void TRC4::CryptFile(const std::filesystem::path& source, const std::filesystem::path& dest) {
    platform::TBytes bytes = platform::LoadFile(source);
    for (uint8_t& byte : bytes) {
        byte = CryptTextByte(byte);
    }
    platform::SaveFile(dest, bytes);
}

uint8_t TRC4::NextKeyByte() {
    J_ += S_[++I_];
    std::swap(S_[I_], S_[J_]);
    // The cast keeps the index inside the table: 200 + 100 = 300 becomes 44.
    return S_[static_cast<uint8_t>(S_[I_] + S_[J_])];
}

uint8_t TRC4::CryptTextByte(uint8_t byte) {
    const uint8_t key = NextKeyByte();
    // Only equal bytes XOR to zero, so on a match the next key value is used: byte 0x41 with key
    // 0x41 gives 0x41 ^ 0x42 = 0x03. At 255 the cast wraps the key to 0 and the result is 255.
    return byte ^ static_cast<uint8_t>(key == byte ? key + 1 : key);
}

}  // namespace media
