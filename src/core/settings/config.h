#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/handler_event.h"
#include "core/settings/general_config_info.h"
#include "media/streaming/streamable.h"
#include "platform/bytes.h"

namespace core {

class TDefenseConfig;
class TWeaponConfig;

// A player's settings, with the weapons and defenses that the player owns.
class TConfig1 : public media::TStreamable {
public:
    TConfig1();

    // Raises for damaged data, and for any value that this game could not have written.
    explicit TConfig1(media::TInput& input);
    ~TConfig1() override;

    std::string_view ClassName() const override { return "TConfig1"; }

    // The settings take no object id, so their first configuration has id 1.
    void Write(media::TOutput& output) const override;

    TGeneralConfigInfo General;

    // In the order added.
    const std::vector<std::unique_ptr<TWeaponConfig>>& Weapons() const { return Weapons_; }
    const std::vector<std::unique_ptr<TDefenseConfig>>& Defenses() const { return Defenses_; }

    // Null when the player does not own it.
    TWeaponConfig* FindWeapon(TWeaponId id) const;
    TDefenseConfig* FindDefense(TWeaponId id) const;

    void AddConfig(std::unique_ptr<TWeaponConfig> config);
    void AddConfig(std::unique_ptr<TDefenseConfig> config);

    // Each destroys the entry with the same weapon id, which may be `config` itself.
    void RemoveConfig(const TWeaponConfig& config);
    void RemoveConfig(const TDefenseConfig& config);

private:
    std::vector<std::unique_ptr<TWeaponConfig>> Weapons_;
    std::vector<std::unique_ptr<TDefenseConfig>> Defenses_;
};

// The version of the settings stream that this game writes. Version 1 ends where TConfig1 does.
constexpr int32_t kProfileVersion = 2;

// Each is one bit.
enum class TTip : uint32_t { Observing = 1 };

class TConfig2 final : public TConfig1 {
public:
    TConfig2() = default;
    TConfig2(media::TInput& input, int32_t profileVersion);

    std::string_view ClassName() const override { return "TConfig2"; }
    void Write(media::TOutput& output) const override;

    // Whether the tip is still to be shown.
    bool GetTips(TTip tip) const { return (Tips_ & static_cast<uint32_t>(tip)) != 0; }
    void SetTips(TTip tip, bool on);

private:
    uint8_t Reserved_ = 1;
    uint32_t Tips_ = ~0U;
};

// The settings stream, without the version that precedes it in a profile. Reading raises a
// platform::EError for damaged data.
void WriteConfig(platform::TByteWriter& stream, const TConfig2& config);
std::unique_ptr<TConfig2> ReadConfig(platform::TByteReader& stream, int32_t profileVersion);

std::unique_ptr<TConfig2> CloneConfig(const TConfig2& config);

// A little money and the Garbage weapon.
std::unique_ptr<TConfig2> NewPlayerConfig();

// Every weapon and defense and no money: what the players of the local modes play with.
std::unique_ptr<TConfig2> CreateAllWeaponsConfig();

}  // namespace core
