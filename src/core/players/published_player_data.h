#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/skill.h"
#include "platform/bytes.h"

namespace core {

constexpr size_t kPublishedDataSize = 36;
constexpr size_t kMaxPublishedName = 20;  // bytes
// Peers whose versions differ in the tens do not play together. The tens rise whenever what peers
// say to each other changes.
constexpr int32_t kPublishedVersion = 40;
constexpr int32_t kMaxRounds = 50;

// What every player of a network session tells the others about itself.
struct TPublishedPlayerData {
    std::string Name;
    TSkill Skill = TSkill::Normal;
    int32_t Rounds = 1;  // the lives of each player
    int32_t RandomSeed = 0;
    bool Joinable = false;  // the session still takes players
    int32_t Version = kPublishedVersion;
    bool Admitted = false;  // by the host

    friend bool operator==(const TPublishedPlayerData&, const TPublishedPlayerData&) = default;
};

// kPublishedDataSize bytes; a longer name is cut.
platform::TBytes EncodePlayerData(const TPublishedPlayerData& data);

// Nothing when the size is wrong, or the name's length, the skill or the rounds are out of range.
std::optional<TPublishedPlayerData> DecodePlayerData(platform::TByteView bytes);

}  // namespace core
