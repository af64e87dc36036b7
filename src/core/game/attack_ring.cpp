#include "core/game/attack_ring.h"

#include <utility>

#include "core/weapons/weapon_class.h"

namespace core {
namespace {

// Acid falls only on the board of the player who pays for it, and only a target defends.
bool MayBeFired(const TAttack& attack) {
    return IsGenuineAttack(attack) && attack.WeaponId != wiAcid && !attack.Defended;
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
        for (const TAttack& known : AsKnownAttacks(attack)) {
            player.Send({evAttack, known});
        }
    }
}

}  // namespace core
