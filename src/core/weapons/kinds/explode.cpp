/*
 * Holds what bombs and mines have in common: how the piece is launched, whether it shows its
 * nature, and what is earned for clearing its cells in time.
 */
#include "core/weapons/kinds/explode.h"

#include <utility>

#include "core/weapons/kinds/weapon_kinds.h"

namespace core {

// Never fired itself: it holds the explosion that bombs and mines share.
constinit const TWeaponClass kExplodeClass{
    .WeaponId = wiExplode,
    .Parent = &kDefaultClass,
    .Priority = TWeaponPriority::Standard,
    .Install = [](TBoardResources& resources) { resources.ResourceManager.Load(wiExplode); },
    .Create = CreateWeapon<TExplodeWeapon>,
};

TDefusableClass::TDefusableClass(TArena& arena, int32_t defusePoints)
    : TExplodeClass(arena, arena.UnitList().FindUnit("EXPLODEUNIT").Index()),
      DefusePoints_(defusePoints) {}

void TDefusableClass::LastUnitGone() {
    // Once the fuse phase is over, losing the last cell earns nothing.
    if (Phase() == TExplodePhase::Fuse) {
        Arena().SendToScorer({evAddScore, DefusePoints_});
    }
}

void TExplodeWeapon::LaunchExplosive(std::string_view revealed,
                                     std::shared_ptr<TDefusableClass> unitClass) {
    const TPieceType& expected = Manager().NextPieceType();
    const TPieceTypeList& types = Manager().Resources().PieceTypeList;
    // The type is drawn before this test, so a defense changes the look of the piece but not the
    // number of draws.
    if (LaunchPiece(Defended() ? types.FindVariant(expected, revealed) : expected)) {
        Piece().SetUnitClass(std::move(unitClass));
    }
}

}  // namespace core
