/*
 * Decides which weapon classes may act on a board and which waiting attack comes next. Enable
 * marks classes, InstallAll hands the marked ones to the storage, and Enqueue and TakeNext work
 * the queue.
 */
#include "core/weapons/weapon_pool.h"

#include <algorithm>

namespace core {

void TWeaponPool::Enable(int id) {
    if (const TWeaponClass* weaponClass = core::GetWeaponClass(id)) {
        Enabled_.at(weaponClass->WeaponId) = true;
    }
}

void TWeaponPool::InstallAll() {
    for (const TWeaponClass* weaponClass : WeaponClasses()) {
        if (Enabled_.at(weaponClass->WeaponId)) {
            Storage_.Install(*weaponClass);
        }
    }
}

const TWeaponClass* TWeaponPool::GetWeaponClass(int id) const {
    const TWeaponClass* weaponClass = core::GetWeaponClass(id);
    return weaponClass != nullptr && Enabled_.at(weaponClass->WeaponId) ? weaponClass : nullptr;
}

void TWeaponPool::Enqueue(const TAttack& attack) {
    if (Queue_.size() < kCapacity) {
        Queue_.push_back(attack);
    }
}

std::optional<TAttack> TWeaponPool::TakeNext() {
    // The lowest enum value wins, and min_element keeps the first of equals, hence the oldest.
    const auto next = std::ranges::min_element(Queue_, {}, [this](const TAttack& attack) {
        return GetWeaponClass(attack.WeaponId)->Priority;
    });
    if (next == Queue_.end()) {
        return std::nullopt;
    }
    // Copied first, because erasing invalidates the iterator.
    const TAttack attack = *next;
    if (attack.OneShot) {
        Queue_.erase(next);
    }
    return attack;
}

void TWeaponPool::Reset() {
    // Cleared along with the flags, since TakeNext needs the class of every queued attack enabled.
    Queue_.clear();
    Enabled_ = {};
}

}  // namespace core
