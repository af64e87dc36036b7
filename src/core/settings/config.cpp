/*
 * Writes a player's settings to a stream, reads them back, and builds the starting sets of weapons
 * and defenses. The stream carries no field names, so each writer and its reader must go through
 * the same fields in the same order and widths. The general settings come first, then the weapons,
 * then the defenses, and TConfig2 adds its own fields at the end. CloneConfig copies through the
 * same stream, so whatever the stream leaves out is lost in a clone too.
 */
#include "core/settings/config.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/weapons/weapon_config.h"
#include "media/streaming/object_stream.h"
#include "platform/read_check.h"

namespace core {
namespace {

// Replaces the 265 that TPlayerConfigInfo starts with.
constexpr int32_t kNewPlayerMoney = 165;

// A key set is stored as rotate, drop, move left, move right.
constexpr std::array<size_t, 4> kStoredKeyOrder{0, 3, 1, 2};

template <typename TConfig>
using TConfigs = std::vector<std::unique_ptr<TConfig>>;

// Accepts the numbers from 0 to `last`, so the enumerators must run without gaps. The width is the
// enum's own size: one byte for TSkill, four for TTargetingStrategy.
template <typename TEnum>
TEnum ReadEnum(media::TInput& input, TEnum last) {
    const int32_t value = input.ReadOrdValue(sizeof(TEnum));
    // Checked before the cast, so that a damaged number does not become an enumerator without a
    // name. For TSkill, 3 passes and 4 raises.
    platform::RequireValid(value >= 0 && value <= static_cast<int32_t>(last));
    return static_cast<TEnum>(value);
}

// Changing the underlying type of a stored enum changes the width written here, and with it the
// format.
template <typename TEnum>
void WriteEnum(media::TOutput& output, TEnum value) {
    output.WriteOrdValue(static_cast<int32_t>(value), sizeof(TEnum));
}

// Any number but 0 counts as true, and is written back as 1.
bool ReadFlag(media::TInput& input) {
    return input.ReadOrdValue(1) != 0;
}

void WriteFlag(media::TOutput& output, bool flag) {
    output.WriteOrdValue(flag ? 1 : 0, 1);
}

// Score goes before Money here, though the struct declares them the other way round. ReadPlayer
// keeps this order.
void WritePlayer(media::TOutput& output, const TPlayerConfigInfo& player) {
    output.WriteString(player.Name);
    output.WriteString(player.Password);
    for (const int32_t value :
         {player.Score, player.Money, player.SumOfPlaces, player.SumOfPlayers}) {
        output.WriteOrdValue(value, 4);
    }
}

TPlayerConfigInfo ReadPlayer(media::TInput& input) {
    // Initializers in braces run from left to right, so the name is read before the password.
    TPlayerConfigInfo player{.Name = input.ReadString(), .Password = input.ReadString()};
    for (int32_t* value :
         {&player.Score, &player.Money, &player.SumOfPlaces, &player.SumOfPlayers}) {
        *value = input.ReadOrdValue(4);
    }
    return player;
}

void WriteGeneral(media::TOutput& output, const TGeneralConfigInfo& general) {
    output.WriteString(general.StyleName);
    WriteEnum(output, general.DefaultMode);
    WriteFlag(output, general.Music);
    WriteFlag(output, general.SoundFX);
    WriteFlag(output, general.EnableDefenses);
    WriteEnum(output, general.Skill);
    WriteEnum(output, general.TargetingStrategy);
    WriteFlag(output, general.TrackHighScores);
    WritePlayer(output, general.Player);
    for (const TKeySet& keys : general.Keys) {
        // With the default primary keys this writes up, down, left, right. The commands are not
        // stored.
        for (const size_t slot : kStoredKeyOrder) {
            output.WriteOrdValue(keys[slot].Key, 2);
        }
    }
}

TGeneralConfigInfo ReadGeneral(media::TInput& input) {
    TGeneralConfigInfo general;
    general.StyleName = input.ReadString();
    general.DefaultMode = ReadEnum(input, gmNetworkBattle);
    // Cooperative lies inside the range that ReadEnum accepts, so it takes a check of its own.
    platform::RequireValid(general.DefaultMode != gmCooperative);
    general.Music = ReadFlag(input);
    general.SoundFX = ReadFlag(input);
    general.EnableDefenses = ReadFlag(input);
    general.Skill = ReadEnum(input, TSkill::Pro);
    general.TargetingStrategy = ReadEnum(input, TTargetingStrategy::Weakest);
    general.TrackHighScores = ReadFlag(input);
    general.Player = ReadPlayer(input);
    for (TKeySet& keys : general.Keys) {
        for (const size_t slot : kStoredKeyOrder) {
            // Only the key is replaced. The slot keeps its command from kDefaultKeys.
            keys[slot].Key = static_cast<platform::TVirtualKey>(input.ReadOrdValue(2));
        }
    }
    return general;
}

// The pointer stays owned by the list. It outlives the growth of the vector, which moves the
// unique_ptrs and not the configs, but not the removal of its entry.
template <typename TConfig>
TConfig* Find(const TConfigs<TConfig>& configs, TWeaponId id) {
    const auto found = std::ranges::find_if(
        configs, [&](const std::unique_ptr<TConfig>& config) { return config->WeaponId() == id; });
    return found == configs.end() ? nullptr : found->get();
}

// Takes the id by value, because the comparison goes on after the caller's own config may have
// been destroyed. An id that is not in the list changes nothing.
template <typename TConfig>
void Remove(TConfigs<TConfig>& configs, TWeaponId id) {
    std::erase_if(configs,
                  [&](const std::unique_ptr<TConfig>& config) { return config->WeaponId() == id; });
}

template <typename TConfig>
void WriteConfigs(media::TOutput& output, const TConfigs<TConfig>& configs) {
    output.WriteOrdValue(static_cast<int32_t>(configs.size()), 4);
    for (const auto& config : configs) {
        output.WriteObject(config.get());
    }
}

template <typename TConfig>
TConfigs<TConfig> ReadConfigs(media::TInput& input) {
    const int32_t count = input.ReadOrdValue(4);
    // No id may occur twice, so a list cannot be longer than the number of ids. A larger count
    // raises before any object is read.
    platform::RequireValid(count >= 0 && count <= kWeaponIdCount);
    TConfigs<TConfig> configs;
    for (int i = 0; i < count; ++i) {
        auto config = input.ReadNewObject<TConfig>();
        // Find returns only the first match, so a second entry with the same id would stay hidden
        // behind it.
        platform::RequireValid(Find(configs, config->WeaponId()) == nullptr);
        configs.push_back(std::move(config));
    }
    return configs;
}

}  // namespace

TConfig1::TConfig1() = default;

// Members are initialized in the order of their declaration, which is also the order of the
// stream. Moving them in the class would change what is read first.
TConfig1::TConfig1(media::TInput& input)
    : General(ReadGeneral(input)),
      Weapons_(ReadConfigs<TWeaponConfig>(input)),
      Defenses_(ReadConfigs<TDefenseConfig>(input)) {}

// Defined here, where the weapon and defense configs are complete types, as unique_ptr needs to
// destroy them.
TConfig1::~TConfig1() = default;

void TConfig1::Write(media::TOutput& output) const {
    WriteGeneral(output, General);
    WriteConfigs(output, Weapons_);
    WriteConfigs(output, Defenses_);
}

TWeaponConfig* TConfig1::FindWeapon(TWeaponId id) const {
    return Find(Weapons_, id);
}

TDefenseConfig* TConfig1::FindDefense(TWeaponId id) const {
    return Find(Defenses_, id);
}

// The config must not be null, since Find and Remove look into each entry, and its id must be new
// to the list, since ReadConfigs refuses duplicates.
void TConfig1::AddConfig(std::unique_ptr<TWeaponConfig> config) {
    Weapons_.push_back(std::move(config));
}

void TConfig1::AddConfig(std::unique_ptr<TDefenseConfig> config) {
    Defenses_.push_back(std::move(config));
}

void TConfig1::RemoveConfig(const TWeaponConfig& config) {
    Remove(Weapons_, config.WeaponId());
}

void TConfig1::RemoveConfig(const TDefenseConfig& config) {
    Remove(Defenses_, config.WeaponId());
}

// For any version but kProfileVersion nothing is read after the base part, so Reserved_ stays 1
// and all tips stay on.
TConfig2::TConfig2(media::TInput& input, int32_t profileVersion) : TConfig1(input) {
    if (profileVersion == kProfileVersion) {
        Reserved_ = static_cast<uint8_t>(input.ReadOrdValue(1));
        Tips_ = static_cast<uint32_t>(input.ReadOrdValue(4));
    }
}

// Writes the layout of kProfileVersion, whatever version the settings were read from.
void TConfig2::Write(media::TOutput& output) const {
    TConfig1::Write(output);
    output.WriteOrdValue(Reserved_, 1);
    output.WriteOrdValue(static_cast<int32_t>(Tips_), 4);
}

void TConfig2::SetTips(TTip tip, bool on) {
    const auto bit = static_cast<uint32_t>(tip);
    // Touches one bit and leaves the others. Turning Observing off makes 0xFFFFFFFE of the initial
    // 0xFFFFFFFF.
    Tips_ = on ? Tips_ | bit : Tips_ & ~bit;
}

void WriteConfig(platform::TByteWriter& stream, const TConfig2& config) {
    media::TOutput output(stream);
    config.Write(output);
}

std::unique_ptr<TConfig2> ReadConfig(platform::TByteReader& stream, int32_t profileVersion) {
    media::TClassRegistry registry;
    // Must come before the read, because the weapon and defense objects are made through the
    // registry.
    RegisterEffectConfigs(registry);
    media::TInput input(stream, registry);
    return std::make_unique<TConfig2>(input, profileVersion);
}

// The lists own their entries through unique_ptr and cannot be copied directly. The checks of
// reading apply here as well, so settings that ReadConfig would refuse raise instead of being
// cloned.
std::unique_ptr<TConfig2> CloneConfig(const TConfig2& config) {
    platform::TByteWriter writer;
    WriteConfig(writer, config);
    platform::TByteReader reader(writer.Bytes());
    return ReadConfig(reader, kProfileVersion);
}

std::unique_ptr<TConfig2> NewPlayerConfig() {
    auto config = std::make_unique<TConfig2>();
    config->General.Player.Money = kNewPlayerMoney;
    config->AddConfig(GetWeaponClass(wiGarbage)->NewWeaponConfig());
    return config;
}

std::unique_ptr<TConfig2> CreateAllWeaponsConfig() {
    auto config = std::make_unique<TConfig2>();
    config->General.Player.Money = 0;
    // A class may offer a weapon, a defense or both, so the two are tested apart.
    for (const TWeaponClass* weaponClass : WeaponClasses()) {
        if (weaponClass->IsWeapon()) {
            config->AddConfig(weaponClass->NewWeaponConfig());
        }
        if (weaponClass->HasDefense()) {
            config->AddConfig(weaponClass->NewDefenseConfig());
        }
    }
    return config;
}

}  // namespace core
