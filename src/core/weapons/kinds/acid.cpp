/*
 * Drops a single cell of acid that eats into the column where it lands. The weapon keeps the fall
 * of the default one but replaces its entry, steering and rest, while the unit class given to the
 * piece does the melting once it lies on the board.
 */
#include <memory>

#include "core/weapons/default_weapon.h"
#include "core/weapons/kinds/acid_units.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr TPieceShape kDropShape{.Name = "MystAcid", .Slots = {{{{0, 0}, "ACIDBLK"}}}};
constexpr int kAcceleration = 3;

// The defense that a player fires at his own board. The drop earns nothing, does not turn, speeds
// up instead of being dropped, and lands as soon as it touches.
class TAcidWeapon final : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

private:
    void Start() override {
        const TPieceType& drop = Manager().Resources().PieceTypeList.Find(kDropShape.Name);
        // From row 2 the drop moves up to row 1 if it fits at both. Piece() may be used only after
        // EnterPiece has succeeded, since there is no piece otherwise.
        if (EnterPiece(drop, RaisedIfFree(drop, kSpawnCell))) {
            Piece().SetUnitClass(std::make_shared<TAcidUnitClass>(Arena()));
        }
    }

    void TickResting() override { LandPiece(); }
    void Rotate() override {}
    void Drop() override { Piece().SetAcceleration(kAcceleration); }

    void Move(TEventId direction) override {
        // Once blocked, the drop keeps its column until the next tick lands it. MovePiece alone
        // skips the evPieceMoved that the default Move sends.
        if (IsFalling()) {
            MovePiece(direction);
        }
    }
};

void InstallAcid(TBoardResources& resources) {
    resources.ResourceManager.Load(wiAcid);
    resources.PieceTypeList.Add(kDropShape);
}

}  // namespace

constinit const TWeaponClass kAcidClass{
    .WeaponId = wiAcid,
    .Parent = &kDefaultClass,
    .Priority = TWeaponPriority::Defense,
    .SentText = 160,
    .DefenseInfo =
        TDefenseInfo{.Name = "Acid",
                     .Description = "Once activated, this defense generates a piece in the shape "
                                    "of a drop of acid that  will corrode everything it touches, "
                                    "including balls, which are the main objective of its use.",
                     .Price = 80,
                     .ChargePrice = 15,
                     .MaxCharges = 10,
                     .Icon = "AcidIcon",
                     .Bitmap = "AcidBmp"},
    .Install = InstallAcid,
    .Create = CreateWeapon<TAcidWeapon>,
};

}  // namespace core
