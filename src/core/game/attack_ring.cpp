#include "core/game/attack_ring.h"

#include <utility>

#include "core/weapons/weapon_config.h"
#include "core/weapons/weapon_pool.h"

namespace core {
namespace {

// Acid falls only on the board of the player who pays for it, and only a target defends.
bool MayBeFired(const TAttack& attack) {
    return IsGenuineAttack(attack) && attack.WeaponId != wiAcid && !attack.Defended;
}

// The later id wins a tie. Null when none is cheap enough.
const TWeaponClass* MostValuableWeapon(int32_t limit) {
    const TWeaponClass* best = nullptr;
    for (const TWeaponClass* weapon : WeaponClasses().subspan(wiGarbage)) {
        if (weapon->IsWeapon() && weapon->AttackValue <= limit &&
            (best == nullptr || weapon->AttackValue >= best->AttackValue)) {
            best = weapon;
        }
    }
    return best;
}

void SpendOnWeapons(int32_t amount, TPilexHandler& player) {
    for (size_t sent = 0; sent < TWeaponPool::kCapacity; ++sent) {
        const TWeaponClass* weapon = MostValuableWeapon(amount);
        if (weapon == nullptr) {
            return;
        }
        player.Send({evAttack, weapon->NewWeaponConfig()->Use()});
        amount -= weapon->AttackValue;
    }
}

}  // namespace

bool TAttackRing::Put(const TAttack& attack) {
    if (GetWeaponClass(attack.WeaponId) != nullptr && !MayBeFired(attack)) {
        return false;
    }
    if (Attacks_.size() < kCapacity) {
        Attacks_.push_back(attack);
    }
    return true;
}

void TAttackRing::Drain(TPilexHandler& player) {
    for (const TAttack& attack : std::exchange(Attacks_, {})) {
        if (GetWeaponClass(attack.WeaponId) != nullptr) {
            player.Send({evAttack, attack});
        } else {
            SpendOnWeapons(attack.Strength, player);
        }
    }
}

}  // namespace core
