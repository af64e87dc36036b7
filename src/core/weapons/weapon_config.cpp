/*
 * Holds what a player has chosen and paid for on owned weapons and defenses, and carries it
 * through a stream. Each reading constructor takes its fields in the order in which the matching
 * Write puts them, base class first, so the two have to change together. The stored weapon id
 * leads back to a shared TWeaponClass that supplies prices and levels, while the objects keep just
 * the strength, charges, auto-buy flag and keys. RegisterEffectConfigs ties the stream's class
 * names to these constructors.
 */
#include "core/weapons/weapon_config.h"

#include <algorithm>
#include <string>

#include "media/streaming/object_stream.h"
#include "platform/errors.h"
#include "platform/read_check.h"

namespace core {
namespace {

const TWeaponClass* ReadWeaponClass(media::TInput& input) {
    const TWeaponClass* weaponClass = GetWeaponClass(input.ReadOrdValue(4));
    // Runs before Class_ is set, so no configuration read from a stream holds a null class.
    platform::RequireValid(weaponClass != nullptr);
    return weaponClass;
}

platform::TVirtualKey ReadKey(media::TInput& input) {
    return static_cast<platform::TVirtualKey>(input.ReadOrdValue(2));
}

// Null for a weapon without levels.
const TWeaponLevel* FindLevel(const TWeaponClass& weaponClass, int32_t strength) {
    const auto levels = weaponClass.Properties.Levels;
    const auto level = std::ranges::find(levels, strength, &TWeaponLevel::Strength);
    // Points into the class's own level array, not at a copy; Level() subtracts addresses and
    // depends on this.
    return level == levels.end() ? nullptr : &*level;
}

}  // namespace

TEfectConfig::TEfectConfig(media::TInput& input)
    : TStreamable(input), Class_(ReadWeaponClass(input)) {}

void TEfectConfig::Write(media::TOutput& output) const {
    TStreamable::Write(output);
    output.WriteOrdValue(WeaponId(), 4);
}

TWeaponConfig::TWeaponConfig(const TWeaponClass& weaponClass)
    : TEfectConfig(weaponClass), Strength_(weaponClass.AttackValue) {
    if (weaponClass.HasWeaponProperties()) {
        SetLevel(weaponClass.Properties.DefaultLevel);
    }
}

TWeaponConfig::TWeaponConfig(media::TInput& input, const TWeaponClass& weaponClass)
    : TEfectConfig(input),
      Strength_(weaponClass.HasWeaponProperties() ? input.ReadOrdValue(4)
                                                  : weaponClass.AttackValue) {
    // Strength_ is already set here, so Use() builds the complete attack to be judged. The address
    // comparison refuses a record whose stored id belongs to another weapon than its class name.
    platform::RequireValid(&Class() == &weaponClass && IsGenuineAttack(Use()));
}

void TWeaponConfig::Write(media::TOutput& output) const {
    TEfectConfig::Write(output);
    if (Class().HasWeaponProperties()) {
        output.WriteOrdValue(Strength_, 4);
    }
}

TAttack TWeaponConfig::Use() const {
    return {.WeaponId = WeaponId(), .OneShot = true, .Strength = Strength_};
}

int TWeaponConfig::Price() const {
    const TWeaponLevel* level = FindLevel(Class(), Strength_);
    return level == nullptr ? Class().WeaponInfo.Price : level->Price;
}

int TWeaponConfig::Level() const {
    const TWeaponLevel* level = FindLevel(Class(), Strength_);
    // The entry at offset 2 is level 3. A strength that matches no entry falls back to the default
    // level.
    return level == nullptr ? Class().Properties.DefaultLevel
                            : static_cast<int>(level - Class().Properties.Levels.data()) + 1;
}

void TWeaponConfig::SetLevel(int level) {
    const auto levels = Class().Properties.Levels;
    // Levels count from 1 and the array from 0, so level 2 takes entry 1.
    platform::Assert(level >= 1 && level <= std::ssize(levels), "No such level", "Weapons");
    Strength_ = levels[static_cast<size_t>(level - 1)].Strength;
}

TDefenseConfig::TDefenseConfig(const TWeaponClass& weaponClass)
    : TEfectConfig(weaponClass), Charges_(weaponClass.DefenseInfo.value().StartingCharges) {}

TDefenseConfig::TDefenseConfig(media::TInput& input, bool withKeys)
    : TEfectConfig(input), Charges_(input.ReadOrdValue(4)), AutoBuy_(input.ReadOrdValue(1) == 1) {
    // An acid record has two keys after these fields, so it must be read with keys and any other
    // defense without them.
    platform::RequireValid(Class().HasDefense() && Class().HasDefenseProperties() == withKeys &&
                           Charges_ >= 0);
}

void TDefenseConfig::Write(media::TOutput& output) const {
    TEfectConfig::Write(output);
    output.WriteOrdValue(Charges_, 4);
    output.WriteOrdValue(AutoBuy_ ? 1 : 0, 1);
}

void TDefenseConfig::Use(TAttack& attack, int32_t& money, bool networkBattle) {
    const int price = Class().DefenseInfo.value().ChargePrice;
    // A charge in stock goes first and leaves the money alone. With none left, money of 30 and a
    // price of 20 leave 10; money equal to the price is enough.
    if (Charges_ > 0) {
        --Charges_;
        attack.Defended = true;
    } else if ((!networkBattle || AutoBuy_) && money >= price) {
        money -= price;
        attack.Defended = true;
    }
}

TAcidDefenseConfig::TAcidDefenseConfig() : TDefenseConfig(*GetWeaponClass(wiAcid)) {}

// Braced initializers run from left to right, so the primary key is read first, as Write stored
// it.
TAcidDefenseConfig::TAcidDefenseConfig(media::TInput& input)
    : TDefenseConfig(input, true), Keys_{.Primary = ReadKey(input), .Secondary = ReadKey(input)} {}

void TAcidDefenseConfig::Write(media::TOutput& output) const {
    TDefenseConfig::Write(output);
    output.WriteOrdValue(Keys_.Primary, 2);
    output.WriteOrdValue(Keys_.Secondary, 2);
}

void RegisterEffectConfigs(media::TClassRegistry& registry) {
    registry.RegisterClass(media::StreamClassOf<TDefenseConfig>());
    registry.RegisterClass(media::StreamClassOf<TAcidDefenseConfig>());
    for (const TWeaponClass* weaponClass : WeaponClasses()) {
        if (weaponClass->IsWeapon()) {
            // All attacks share one C++ type, so each name gets a reader bound to its own weapon
            // class.
            registry.RegisterClass(
                {std::string(weaponClass->ConfigClassName), [weaponClass](media::TInput& input) {
                     return std::make_unique<TWeaponConfig>(input, *weaponClass);
                 }});
        }
    }
}

}  // namespace core
