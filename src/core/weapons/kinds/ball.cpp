/*
 * Turns the next piece of the game into one whose cells keep their rows from being cleared. The
 * shape comes from the list of piece types, where InstallBall has put the variants, and the
 * behaviour from the unit class set on the piece; fall and landing stay those of the default
 * weapon.
 */
#include <memory>
#include <string_view>

#include "core/weapons/default_weapon.h"
#include "core/weapons/kinds/ball_unit.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr std::string_view kVariant = "Ball";

// The piece that was to come next, made of balls.
class TBallWeapon final : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

private:
    void Start() override {
        const TPieceTypeList& types = Manager().Resources().PieceTypeList;
        if (LaunchPiece(types.FindVariant(Manager().NextPieceType(), kVariant))) {
            // Set only on a piece that came in: after an overflow Piece() has nothing to refer to.
            Piece().SetUnitClass(std::make_shared<TBallUnitClass>(Arena()));
        }
    }
};

void InstallBall(TBoardResources& resources) {
    resources.ResourceManager.Load(wiBall);
    resources.PieceTypeList.AddVariants(kVariant, "BALLBlk");
}

}  // namespace

constinit const TWeaponClass kBallClass{
    .WeaponId = wiBall,
    .Parent = &kDefaultClass,
    .LinesNeeded = 3,
    .AttackValue = 30,
    .SentText = 164,
    .ConfigClassName = "TBallWeaponConfig",
    .WeaponInfo = {.Name = "Ball",
                   .Description = "Once activated, this weapon generates a piece whose shape "
                                  "prevents the rows from being completed.",
                   .Price = 500,
                   .Icon = "BallIcon",
                   .Bitmap = "BallBmp"},
    .Install = InstallBall,
    .Create = CreateWeapon<TBallWeapon>,
};

}  // namespace core
