#include "tests/support/sealed_profile.h"

#include "media/streaming/guard_keeper.h"
#include "media/streaming/object_stream.h"

namespace tests {

platform::TBytes Seal(int32_t version, platform::TByteView settings, const std::string& password,
                      int32_t money, int32_t score) {
    const media::TGuardKeeper keeper;
    const std::string key(media::BuiltInKeyText());
    platform::TByteWriter file;
    file.WriteI32(version);
    file.WriteBytes(settings);
    keeper.Encode(file.Bytes(), password + key);
    file.WriteI32(money);
    file.WriteI32(score);
    keeper.Encode(file.Bytes(), key);
    file.WriteI32(keeper.Checksum(file.Bytes()));
    platform::TByteWriter withPassword = file;
    media::WriteString(withPassword, password);
    file.WriteI32(keeper.Checksum(withPassword.Bytes()));
    return file.Take();
}

}  // namespace tests
