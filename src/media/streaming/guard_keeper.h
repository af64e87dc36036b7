#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace media {

// The 207 characters of the build setting GRAVOK_KEY_TEXT.
std::string_view BuiltInKeyText();

enum class TScrambleMethod { KeySum = 1, Rc4 = 2 };

// Scrambles and checksums whole streams. It keeps profiles from a text editor, not from an expert.
class TGuardKeeper {
public:
    explicit TGuardKeeper(TScrambleMethod method = TScrambleMethod::Rc4, bool checksumsOn = true)
        : Method_(method), ChecksumsOn_(checksumsOn) {}

    // In place. With Rc4, a stream over 65,535 bytes raises EScramblerError.
    void Encode(std::span<uint8_t> stream, std::string_view key) const;

    // With KeySum the last four bytes, where a checksum lies, are left alone.
    void Decode(std::span<uint8_t> stream, std::string_view key) const;

    // 16 bits, of the bytes at even offsets only.
    int32_t Checksum(platform::TByteView stream) const;

    // Whether `value` is the checksum of all but the last four bytes.
    bool Verify(platform::TByteView stream, int32_t value) const;

    // Deciphers, or enciphers, a short text with the built-in key text.
    static std::string DecodeString(std::string_view text);

private:
    TScrambleMethod Method_;
    bool ChecksumsOn_;
};

}  // namespace media
