#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace media {

struct EScramblerError : platform::EError {
    using EError::EError;
};

// The RC4 keystream; enciphering and deciphering are the same operation. Each call goes on where
// the last one stopped, so a fresh object starts a fresh stream.
class TRC4 {
public:
    static constexpr size_t kMaxBufferBytes = 65535;
    static constexpr size_t kMaxTextBytes = 4097;

    // The key is not kept.
    explicit TRC4(std::string_view key);

    // Plain RC4, in place. These two raise EScramblerError for more than their limit.
    void CryptBuffer(std::span<uint8_t> buffer);

    // These never yield a zero byte. The price is that a byte equal to its keystream byte does not
    // come back, unless it is 255.
    std::string CryptString(std::string_view text);
    void CryptFile(const std::filesystem::path& source, const std::filesystem::path& dest);

private:
    uint8_t NextKeyByte();
    uint8_t CryptTextByte(uint8_t byte);

    std::array<uint8_t, 256> S_{};
    uint8_t I_ = 0;
    uint8_t J_ = 0;
};

}  // namespace media
