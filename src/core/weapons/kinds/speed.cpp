/*
 * Launches the next piece in line with an acceleration set by the attack. The strength comes from
 * the level the sender bought, and the defense overrides it with the mildest value. Apart from
 * that one setting and a drop bonus factor, the piece is left to TDefaultWeapon.
 */
#include <array>

#include "core/weapons/default_weapon.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

// The piece falls faster with every step.
class TSpeedWeapon final : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

private:
    void Start() override {
        // The acceleration is set only after a successful launch; when LaunchPiece fails, Piece()
        // is not touched.
        if (LaunchPiece(Manager().NextPieceType())) {
            Piece().SetAcceleration(Acceleration());
        }
    }

    int DropBonusFactor() const override { return 30; }

    // Defended gives 1 whatever the strength. Otherwise strength 2 gives 3 and strength 3 gives 4,
    // while 1 and any unexpected value give 2.
    int Acceleration() const {
        if (Defended()) {
            return 1;
        }
        return Strength() == 2 || Strength() == 3 ? Strength() + 1 : 2;
    }
};

// The Strength values here are what Acceleration receives, so a new level needs a case there or it
// will fall like Slow.
constexpr std::array kSpeedLevels{
    TWeaponLevel{.Caption = "Slow", .Price = 55, .Strength = 1},
    TWeaponLevel{.Caption = "Medium", .Price = 120, .Strength = 2},
    TWeaponLevel{.Caption = "Fast", .Price = 230, .Strength = 3},
};

}  // namespace

constinit const TWeaponClass kSpeedClass{
    .WeaponId = wiSpeed,
    .Parent = &kDefaultClass,
    .LinesNeeded = 2,
    .AttackValue = 20,
    .SentText = 180,
    .ConfigClassName = "TSpeedWeaponConfig",
    .WeaponInfo = {.Name = "Speed",
                   .Description = "Once activated, this weapon generates a piece that will have an "
                                  " increasing speed which makes it very difficult to handle.",
                   .Price = 55,
                   .Icon = "SpeedIcon",
                   .Bitmap = "SpeedBmp",
                   .DefenseId = wiSpeed},
    .Properties = {.Levels = kSpeedLevels, .InfoText = 196, .GroupCaption = "Falling down speed"},
    .DefenseInfo = TDefenseInfo{.Name = "SlowSpeed",
                                .Description = "Once activated, this defense slows down the "
                                               "speeding piece so you can handle it more easily.",
                                .Price = 230,
                                .ChargePrice = 6,
                                .Icon = "SlowSpeedIcon",
                                .Bitmap = "SlowSpeedBmp"},
    .Create = CreateWeapon<TSpeedWeapon>,
};

}  // namespace core
