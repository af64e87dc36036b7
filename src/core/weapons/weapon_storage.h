#pragma once

#include <bitset>

#include "core/board/board_resources.h"
#include "core/weapons/weapon_class.h"

namespace core {

// Knows which weapon classes have put their pieces into a game's lists.
class TWeaponStorage {
public:
    explicit TWeaponStorage(TBoardResources& resources) : Resources_(resources) {}

    bool IsInstalled(const TWeaponClass& weaponClass) const;

    // Its parents first, and each only once.
    void Install(const TWeaponClass& weaponClass);

    // Also empties the lists, so that the next game fills them from the style that is current then.
    void ClearInstalled();

private:
    TBoardResources& Resources_;
    std::bitset<kWeaponIdCount> Installed_;
};

}  // namespace core
