/*
 * Turns a player's published data into a fixed-size block of bytes and back. Both functions go
 * through the fields in the same order, so a change to one needs the same change in the other, and
 * the sum of the widths must stay equal to kPublishedDataSize.
 */
#include "core/players/published_player_data.h"

#include "platform/text.h"

namespace core {

platform::TBytes EncodePlayerData(const TPublishedPlayerData& data) {
    const std::string_view name = platform::CutToBytes(data.Name, kMaxPublishedName);
    platform::TByteWriter writer;
    writer.WriteU8(static_cast<uint8_t>(name.size()));
    writer.WriteBytes(platform::AsBytes(name));
    // Zeros fill the name field so that what follows keeps its offset: after a 5-byte name come 15
    // zeros, and the skill is at offset 21.
    writer.WriteZeros(kMaxPublishedName - name.size());
    writer.WriteU8(static_cast<uint8_t>(data.Skill));
    writer.WriteI32(data.Rounds);
    writer.WriteI32(data.RandomSeed);
    writer.WriteU8(data.Joinable ? 1 : 0);
    writer.WriteI32(data.Version);
    writer.WriteU8(data.Admitted ? 1 : 0);
    return writer.Take();
}

std::optional<TPublishedPlayerData> DecodePlayerData(platform::TByteView bytes) {
    if (bytes.size() != kPublishedDataSize) {
        return std::nullopt;
    }
    platform::TByteReader reader(bytes);
    const size_t nameLength = reader.ReadU8();
    const std::string_view nameField = platform::AsText(reader.ReadBytes(kMaxPublishedName));
    const uint8_t skill = reader.ReadU8();
    TPublishedPlayerData data{.Name = std::string(nameField.substr(0, nameLength)),
                              .Skill = static_cast<TSkill>(skill),
                              .Rounds = reader.ReadI32(),
                              .RandomSeed = reader.ReadI32(),
                              .Joinable = reader.ReadU8() != 0,
                              .Version = reader.ReadI32(),
                              .Admitted = reader.ReadU8() != 0};
    // The length can be checked this late because substr has clipped it to the field.
    if (nameLength > kMaxPublishedName || skill >= kSkillCount || data.Rounds < 1 ||
        data.Rounds > kMaxRounds) {
        return std::nullopt;
    }
    return data;
}

}  // namespace core
