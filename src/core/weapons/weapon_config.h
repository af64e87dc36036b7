#pragma once

#include <cstdint>
#include <string_view>

#include "core/events/handler_event.h"
#include "core/weapons/weapon_class.h"
#include "media/streaming/streamable.h"

namespace core {

// What a profile holds about one weapon or defense that the player owns.
class TEfectConfig : public media::TStreamable {
public:
    TWeaponId WeaponId() const { return Class_->WeaponId; }
    const TWeaponClass& Class() const { return *Class_; }

    void Write(media::TOutput& output) const override;

protected:
    explicit TEfectConfig(const TWeaponClass& weaponClass) : Class_(&weaponClass) {}

    // Here and in the descendants, a weapon id that does not suit the class raises EReadError, as
    // do a level that is not sold and a negative number of charges.
    explicit TEfectConfig(media::TInput& input);

private:
    const TWeaponClass* Class_;
};

class TWeaponConfig final : public TEfectConfig {
public:
    explicit TWeaponConfig(const TWeaponClass& weaponClass);
    TWeaponConfig(media::TInput& input, const TWeaponClass& weaponClass);

    std::string_view ClassName() const override { return Class().ConfigClassName; }
    void Write(media::TOutput& output) const override;

    // The attack that the player fires. It costs nothing.
    TAttack Use() const;

    // Of the chosen level.
    int Price() const;

    // From 1, for a weapon that has levels.
    int Level() const;
    void SetLevel(int level);

private:
    int32_t Strength_;
};

class TDefenseConfig : public TEfectConfig {
public:
    static constexpr std::string_view kClassName = "TDefenseConfig";

    explicit TDefenseConfig(const TWeaponClass& weaponClass);
    explicit TDefenseConfig(media::TInput& input) : TDefenseConfig(input, false) {}

    std::string_view ClassName() const override { return kClassName; }
    void Write(media::TOutput& output) const override;

    int32_t Charges() const { return Charges_; }
    void SetCharges(int32_t charges) { Charges_ = charges; }

    // Whether a charge may be bought in the midst of a network battle. Local games always buy.
    bool AutoBuy() const { return AutoBuy_; }
    void SetAutoBuy(bool autoBuy) { AutoBuy_ = autoBuy; }

    // Marks the attack as defended when a charge is left or can be bought.
    void Use(TAttack& attack, int32_t& money, bool networkBattle);

protected:
    TDefenseConfig(media::TInput& input, bool withKeys);

private:
    int32_t Charges_;
    bool AutoBuy_ = true;
};

// The defense that the player fires himself, with one of two hot keys.
class TAcidDefenseConfig final : public TDefenseConfig {
public:
    static constexpr std::string_view kClassName = "TAcidDefenseConfig";

    TAcidDefenseConfig();
    explicit TAcidDefenseConfig(media::TInput& input);

    std::string_view ClassName() const override { return kClassName; }
    void Write(media::TOutput& output) const override;

    const TAcidKeys& GetKeys() const { return Keys_; }
    void SetKeys(const TAcidKeys& keys) { Keys_ = keys; }

private:
    TAcidKeys Keys_;
};

// Lets a stream read every configuration back by its class name.
void RegisterEffectConfigs(media::TClassRegistry& registry);

}  // namespace core
