#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/events/handler_event.h"
#include "core/weapons/weapon_class.h"
#include "core/weapons/weapon_storage.h"

namespace core {

// The weapon classes that may act on one board, and the attacks that wait for it.
class TWeaponPool {
public:
    static constexpr size_t kCapacity = 50;

    explicit TWeaponPool(TWeaponStorage& storage) : Storage_(storage) {}

    void Enable(int id);
    void InstallAll();

    // Null unless the class is enabled.
    const TWeaponClass* GetWeaponClass(int id) const;

    // The attack's class must be enabled. A full queue drops it.
    void Enqueue(const TAttack& attack);
    size_t QueueCount() const { return Queue_.size(); }

    // The oldest attack of the first priority. It stays queued unless it is one-shot.
    std::optional<TAttack> TakeNext();

    void Reset();

private:
    TWeaponStorage& Storage_;
    std::array<bool, kWeaponIdCount> Enabled_{};
    std::vector<TAttack> Queue_;
};

}  // namespace core
