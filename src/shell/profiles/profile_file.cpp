/*
 * Turns a player's settings into the bytes of a profile file and back. Encoding works outwards
 * from the settings, and decoding peels the same layers off the end, word by word, so a change to
 * one order must be matched in the other. ReadProfileTrailer stops after the outer layer and needs
 * no password.
 */
#include "shell/profiles/profile_file.h"

#include <string>

#include "media/streaming/guard_keeper.h"
#include "media/streaming/object_stream.h"

namespace shell {
namespace {

using media::TGuardKeeper;
using platform::TBytes;

// The checksum sees only every second byte, so it lets some wrong passwords through. What they
// descramble is noise, whose first word is almost never as small as this.
constexpr int32_t kLargestVersion = 255;

std::string InnerKey(std::string_view password) {
    return std::string(password).append(media::BuiltInKeyText());
}

// The password is appended to a copy of the bytes for the sum alone; the caller's bytes stay as
// they are.
int32_t PasswordChecksum(platform::TByteView bytes, std::string_view password) {
    platform::TByteWriter stream;
    stream.WriteBytes(bytes);
    media::WriteString(stream, password);
    return TGuardKeeper().Checksum(stream.Bytes());
}

// Shortens the bytes by the word it returns: of 20 bytes it reads the last 4, from offset 16, and
// leaves 16.
int32_t TakeLastWord(TBytes& bytes) {
    if (bytes.size() < sizeof(int32_t)) {
        throw EProfileDenied();
    }
    const size_t rest = bytes.size() - sizeof(int32_t);
    const int32_t word = platform::TByteReader(platform::TByteView(bytes).subspan(rest)).ReadI32();
    bytes.resize(rest);
    return word;
}

// Leaves the inner, still scrambled part.
TProfileTrailer TakeTrailer(TBytes& bytes) {
    TGuardKeeper().Decode(bytes, media::BuiltInKeyText());
    // The score was written last, so it must come off first; within the braces below, Money would
    // be read before it.
    const int32_t score = TakeLastWord(bytes);
    return {.Money = TakeLastWord(bytes), .Score = score};
}

}  // namespace

TBytes EncodeProfile(const core::TConfig2& config) {
    const core::TPlayerConfigInfo& player = config.General.Player;
    const TGuardKeeper keeper;
    platform::TByteWriter file;
    file.WriteI32(core::kProfileVersion);
    core::WriteConfig(file, config);
    keeper.Encode(file.Bytes(), InnerKey(player.Password));
    file.WriteI32(player.Money);
    file.WriteI32(player.Score);
    keeper.Encode(file.Bytes(), media::BuiltInKeyText());
    file.WriteI32(keeper.Checksum(file.Bytes()));
    file.WriteI32(PasswordChecksum(file.Bytes(), player.Password));
    return file.Take();
}

std::unique_ptr<core::TConfig2> DecodeProfile(TBytes file, std::string_view password) {
    if (const int32_t checksum = TakeLastWord(file); checksum != PasswordChecksum(file, password)) {
        throw EProfileDenied();
    }
    // Not compared, since the checksum tested above covers this word and all that precedes it.
    TakeLastWord(file);
    TakeTrailer(file);
    TGuardKeeper().Decode(file, InnerKey(password));

    platform::TByteReader stream(file);
    const int32_t version = stream.ReadI32();
    // This test comes before the one for later versions, or noise from a wrong password would pass
    // for a newer profile.
    if (version < 1 || version > kLargestVersion) {
        throw EProfileDenied();
    }
    if (version > core::kProfileVersion) {
        throw ELaterProfile();
    }
    auto config = core::ReadConfig(stream, version);
    // Catches a wrong password that got past both the checksum and the version test.
    if (config->General.Player.Password != password) {
        throw EProfileDenied();
    }
    return config;
}

TProfileTrailer ReadProfileTrailer(TBytes file) {
    // The second checksum is dropped untested, because testing it takes the password.
    TakeLastWord(file);
    if (const int32_t checksum = TakeLastWord(file); checksum != TGuardKeeper().Checksum(file)) {
        throw EProfileDenied();
    }
    return TakeTrailer(file);
}

}  // namespace shell
