#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/board/smart/explode_unit.h"
#include "core/weapons/default_weapon.h"

namespace core {

// The cells of a bomb or a mine. Getting rid of them all before they go off earns points.
class TDefusableClass : public TExplodeClass {
public:
    TDefusableClass(TArena& arena, int32_t defusePoints);

protected:
    void LastUnitGone() override;

private:
    int32_t DefusePoints_;
};

// A piece whose cells will explode. It looks like the expected one unless a defense reveals it.
class TExplodeWeapon : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

protected:
    // `revealed` is the suffix of the piece types that show what the piece is.
    void LaunchExplosive(std::string_view revealed, std::shared_ptr<TDefusableClass> unitClass);
};

}  // namespace core
