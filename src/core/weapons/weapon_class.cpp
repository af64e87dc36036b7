/*
 * Maps weapon ids to their classes and answers what a class can tell about its texts,
 * configurations and property dialogs. It also judges incoming attacks: IsGenuineAttack checks an
 * attack against its class, and AsKnownAttacks replaces one with an unknown id by known weapons of
 * similar worth. Both rely on the one table, in which the position is the id.
 */
#include "core/weapons/weapon_class.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/board/board_style.h"
#include "core/weapons/kinds/weapon_kinds.h"
#include "core/weapons/weapon_config.h"
#include "core/weapons/weapon_pool.h"

namespace core {
namespace {

// The order must follow the weapon ids, since GetWeaponClass uses the id as index. An entry too
// few would compile and leave a null pointer at the end.
constexpr std::array<const TWeaponClass*, kWeaponIdCount> kWeaponClasses{
    &kDefaultClass,  &kMutantClass, &kGarbageClass, &kWindClass,   &kGhostClass,
    &kTimeBombClass, &kMineClass,   &kBallClass,    &kCrossClass,  &kAcidClass,
    &kRotateClass,   &kSpeedClass,  &kExplodeClass, &kInvertClass,
};

// Without weapon properties, the strength must equal AttackValue, such as 10 for a mine. With them
// it must be that of a listed level, such as 1, 2 or 3 for Speed.
bool HasStrength(const TWeaponClass& weaponClass, int32_t strength) {
    if (!weaponClass.HasWeaponProperties()) {
        return strength == weaponClass.AttackValue;
    }
    return std::ranges::count(weaponClass.Properties.Levels, strength, &TWeaponLevel::Strength) > 0;
}

// The later id wins a tie. Null when none is cheap enough.
const TWeaponClass* MostValuableWeapon(int32_t limit) {
    const TWeaponClass* best = nullptr;
    for (const TWeaponClass* weapon : std::span(kWeaponClasses).subspan(wiGarbage)) {
        if (weapon->IsWeapon() && weapon->AttackValue <= limit &&
            (best == nullptr || weapon->AttackValue >= best->AttackValue)) {
            best = weapon;
        }
    }
    return best;
}

}  // namespace

std::string TWeaponClass::EventText(TWeaponEvent event, const TBoardStyle& style) const {
    // The text for a sent weapon is followed by that for the other event: Mine uses 172 and 173. A
    // SentText of 0 means no text.
    return SentText == 0 ? "" : style.LoadString(SentText + (event == TWeaponEvent::Sent ? 0 : 1));
}

std::unique_ptr<TWeaponConfig> TWeaponClass::NewWeaponConfig() const {
    return IsWeapon() ? std::make_unique<TWeaponConfig>(*this) : nullptr;
}

std::unique_ptr<TDefenseConfig> TWeaponClass::NewDefenseConfig() const {
    if (HasDefenseProperties()) {
        return std::make_unique<TAcidDefenseConfig>();
    }
    return HasDefense() ? std::make_unique<TDefenseConfig>(*this) : nullptr;
}

int TWeaponClass::ShowWeaponProperties(TWeaponConfig& config, int money, const TBoardStyle& style,
                                       TWeaponDialogs& dialogs) const {
    if (!HasWeaponProperties()) {
        return 0;
    }
    const std::optional<int> level =
        dialogs.ChooseLevel({.Name = WeaponInfo.Name,
                             .Info = style.LoadString(Properties.InfoText),
                             .Levels = Properties.Levels,
                             .Money = money,
                             .CurrentLevel = config.Level(),
                             .GroupCaption = Properties.GroupCaption});
    // Read before the level changes. Going from a price of 55 to 230 returns -175, the change in
    // the player's money; a cancelled dialog returns 0.
    const int oldPrice = config.Price();
    if (level) {
        config.SetLevel(*level);
    }
    return oldPrice - config.Price();
}

int TWeaponClass::ShowDefenseProperties(TDefenseConfig& config, TWeaponDialogs& dialogs) const {
    if (HasDefenseProperties()) {
        // Throws if the config is of another type, so it must come from NewDefenseConfig, which
        // tests the same condition. Cancelling keeps the present keys.
        auto& acid = dynamic_cast<TAcidDefenseConfig&>(config);
        acid.SetKeys(dialogs.ChooseAcidKeys(acid.GetKeys()).value_or(acid.GetKeys()));
    }
    return 0;
}

std::span<const TWeaponClass* const, kWeaponIdCount> WeaponClasses() {
    return kWeaponClasses;
}

const TWeaponClass* GetWeaponClass(int id) {
    return id >= 0 && id < kWeaponIdCount ? kWeaponClasses[static_cast<size_t>(id)] : nullptr;
}

bool IsGenuineAttack(const TAttack& attack) {
    const TWeaponClass* weaponClass = GetWeaponClass(attack.WeaponId);
    if (weaponClass == nullptr || !attack.OneShot || !HasStrength(*weaponClass, attack.Strength)) {
        return false;
    }
    // Acid is accepted only with Defended set. Any other class must be a weapon, and may be marked
    // defended only if it has a defense.
    if (attack.WeaponId == wiAcid) {
        return attack.Defended;
    }
    return weaponClass->IsWeapon() && (!attack.Defended || weaponClass->HasDefense());
}

std::vector<TAttack> AsKnownAttacks(const TAttack& attack) {
    if (GetWeaponClass(attack.WeaponId) != nullptr) {
        return {attack};
    }
    std::vector<TAttack> known;
    // Spends the strength greedily on the dearest weapon that fits. If the picks are worth 20 and
    // then 10, a strength of 35 drops to 15 and then 5; a rest too small for any weapon is lost.
    // The pool's capacity bounds the list.
    for (int32_t amount = attack.Strength; known.size() < TWeaponPool::kCapacity;) {
        const TWeaponClass* weapon = MostValuableWeapon(amount);
        if (weapon == nullptr) {
            break;
        }
        // The config is never null here, because MostValuableWeapon returns only classes for which
        // IsWeapon() holds.
        known.push_back(weapon->NewWeaponConfig()->Use());
        amount -= weapon->AttackValue;
    }
    return known;
}

}  // namespace core
