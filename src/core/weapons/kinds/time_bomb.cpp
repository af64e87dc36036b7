/*
 * Defines the time bomb, whose fuse is lit when its piece is placed and which explodes when the
 * fuse has run out. The cells report placing and frame changes to one shared TTimeBombUnitClass,
 * which keeps the fuse and its sounds for the whole bomb. A looping fuse sound is held only for a
 * defended bomb and is let go on explosion or when the last cell disappears, whichever comes
 * first.
 */
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "core/weapons/kinds/explode.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr std::string_view kVariant = "Timer";
constexpr int kFuseTicks = 40;  // of the arena's scheduler
constexpr int32_t kHiddenPoints = 500;
constexpr int32_t kRevealedPoints = 300;

// A style has one of the two.
constexpr TBoardSound kFuseSound{wiTimeBomb, 2};
constexpr TBoardSound kTickSound{wiTimeBomb, 6};

class TTimeBombUnitClass final : public TDefusableClass {
public:
    TTimeBombUnitClass(TArena& arena, bool defended)
        : TDefusableClass(arena, defended ? kRevealedPoints : kHiddenPoints), Defended_(defended) {}

    // Each placed cell calls this, but only the first call lights the fuse; Enabled() turns the
    // others away, so the loop is held once and the countdown is not restarted.
    void LightFuse() {
        if (Enabled()) {
            return;
        }
        SetFuse(kFuseTicks, Arena().UnitList().FindUnit("TIMERUNIT").FrameCount() - 1);
        FuseAudible_ = Defended_;
        if (FuseAudible_) {
            Arena().Effects().HoldLoop(kFuseSound);
        }
    }

    // One tick sounds when every cell has moved on. A hidden bomb's cells have no further frames.
    void CountFrame() {
        // The cells advance one by one, so the calls are counted up to Count(). With four cells
        // left, the first three calls only count, and the fourth plays the tick and starts again
        // from 0. Using >= still works when cells vanish in the middle of a round.
        if (!Exploding() && ++FrameTicks_ >= Count()) {
            FrameTicks_ = 0;
            Arena().Effects().PlaySound(kTickSound);
        }
    }

    // The fuse sound is released before the base class begins the explosion.
    void Explode() override {
        SilenceFuse();
        TDefusableClass::Explode();
    }

private:
    std::unique_ptr<TSmartUnit> NewUnit(TCellValue imageIndex) override;

    // Covers a bomb whose cells are all removed before it goes off, which would otherwise leave
    // the loop held.
    void LastUnitGone() override {
        SilenceFuse();
        TDefusableClass::LastUnitGone();
    }

    void SilenceFuse() {
        // The exchange clears the flag as it reads it, so each HoldLoop gets exactly one
        // ReleaseLoop even when both Explode and LastUnitGone run.
        if (std::exchange(FuseAudible_, false)) {
            Arena().Effects().ReleaseLoop(kFuseSound);
        }
    }

    // Kept because the fuse is lit long after construction, when the attack is no longer at hand.
    bool Defended_;
    bool FuseAudible_ = false;
    size_t FrameTicks_ = 0;
};

class TTimeBombUnit final : public TExplodeUnit {
public:
    TTimeBombUnit(TTimeBombUnitClass& bomb, TCellValue imageIndex)
        : TExplodeUnit(bomb, imageIndex, cfRowVeto | cfLandVeto | cfDropVeto), Bomb_(bomb) {}

    void Place() override { Bomb_.LightFuse(); }

private:
    void FrameAdvanced() override { Bomb_.CountFrame(); }

    TTimeBombUnitClass& Bomb_;
};

// Has to follow TTimeBombUnit, whose complete type make_unique needs.
std::unique_ptr<TSmartUnit> TTimeBombUnitClass::NewUnit(TCellValue imageIndex) {
    return std::make_unique<TTimeBombUnit>(*this, imageIndex);
}

// Explodes four seconds after it lands.
class TTimeBombWeapon final : public TExplodeWeapon {
public:
    using TExplodeWeapon::TExplodeWeapon;

private:
    void Start() override {
        LaunchExplosive(kVariant, std::make_shared<TTimeBombUnitClass>(Arena(), Defended()));
    }
};

void InstallTimeBomb(TBoardResources& resources) {
    // The variants are added under the key that Start launches with.
    resources.ResourceManager.Load(wiTimeBomb);
    resources.PieceTypeList.AddVariants(kVariant, "TIMERBLK");
}

}  // namespace

constinit const TWeaponClass kTimeBombClass{
    .WeaponId = wiTimeBomb,
    .Parent = &kExplodeClass,
    .LinesNeeded = 1,
    .AttackValue = 10,
    .SentText = 174,
    .ConfigClassName = "TTimeBombWeaponConfig",
    .WeaponInfo = {.Name = "Time Bomb",
                   .Description =
                       "This is a peculiar weapon. Its effects appear a few seconds after it is "
                       "dropped. When it explodes it will leave several nasty gaping holes.",
                   .Price = 25,
                   .Icon = "TimeBombIcon",
                   .Bitmap = "TimeBombBmp",
                   .DefenseId = wiTimeBomb},
    .DefenseInfo =
        TDefenseInfo{.Name = "Bomb Timer",
                     .Description =
                         "The effects of this defense appear as soon as a time bomb is planted in "
                         "your battle zone. It  shows the progress of the bomb’s clock, so you "
                         "know when it will explode and can avoid some of its devastating effects.",
                     .Price = 60,
                     .ChargePrice = 8,
                     .Icon = "TimeZapperIcon",
                     .Bitmap = "TimeZapperBmp"},
    .Install = InstallTimeBomb,
    .Create = CreateWeapon<TTimeBombWeapon>,
};

}  // namespace core
