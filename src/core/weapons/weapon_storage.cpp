/*
 * Puts the pieces of each weapon class into the game's lists once, going up through its parents
 * before the class itself.
 */
#include "core/weapons/weapon_storage.h"

namespace core {

bool TWeaponStorage::IsInstalled(const TWeaponClass& weaponClass) const {
    return Installed_.test(weaponClass.WeaponId);
}

void TWeaponStorage::Install(const TWeaponClass& weaponClass) {
    if (IsInstalled(weaponClass)) {
        return;
    }
    if (weaponClass.Parent != nullptr) {
        Install(*weaponClass.Parent);
    }
    if (weaponClass.Install != nullptr) {
        weaponClass.Install(Resources_);
    }
    Installed_.set(weaponClass.WeaponId);
}

void TWeaponStorage::ClearInstalled() {
    // A bit left set would make Install skip a class whose pieces are gone.
    Installed_.reset();
    Resources_.ClearLists();
}

}  // namespace core
