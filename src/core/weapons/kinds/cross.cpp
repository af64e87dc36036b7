/*
 * Brings in one large cross without drawing a type from the manager, and leaves its fall, steering
 * and landing to the default weapon. What differs is the shape, the entry cell and the reward for
 * a hard drop.
 */
#include "core/weapons/default_weapon.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr TCell kTestedCell{5, 5};

// A large cross, which comes in addition to the standard pieces.
class TCrossWeapon final : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

private:
    void Start() override {
        const TPieceType& cross = Manager().Resources().PieceTypeList.Find(kCrossShape.Name);
        // Tested at row 5, the cross enters at row 4 if it fits at both, else at row 5. If row 5
        // is blocked, LaunchPiece overflows the board.
        LaunchPiece(cross, RaisedIfFree(cross, kTestedCell));
    }

    // A drop of three rows earns 60 points.
    int DropBonusFactor() const override { return 20; }
};

void InstallCross(TBoardResources& resources) {
    resources.ResourceManager.Load(wiCross);
    resources.PieceTypeList.Add(kCrossShape);
}

}  // namespace

constinit const TWeaponClass kCrossClass{
    .WeaponId = wiCross,
    .Parent = &kDefaultClass,
    .LinesNeeded = 3,
    .AttackValue = 30,
    .SentText = 166,
    .ConfigClassName = "TCrossWeaponConfig",
    .WeaponInfo = {.Name = "Cross",
                   .Description =
                       "This is a very peculiar and destructive weapon. Once it is activated, a "
                       "cross-shaped piece appears in the battle zone. Its size and shape make it "
                       "very, very difficult to handle and fit it in.",
                   .Price = 120,
                   .Icon = "CrossIcon",
                   .Bitmap = "CrossBmp"},
    .Install = InstallCross,
    .Create = CreateWeapon<TCrossWeapon>,
};

}  // namespace core
