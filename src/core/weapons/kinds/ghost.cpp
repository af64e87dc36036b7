/*
 * Hides the falling piece at its fade row and changes how the whole frame is drawn until the piece
 * is finished. With a defense the piece stays visible and only the frame changes. The fall and
 * rest steps replace those of the default weapon, so its reset of the rest counts and its idle
 * limit do not apply here.
 */
#include <algorithm>
#include <array>

#include "core/frame/war_frame.h"
#include "core/weapons/kinds/sounding_weapon.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr TBoardSound kGhostSound{wiGhost, 3};

// Soon after the piece enters, the board turns translucent and, undefended, the piece vanishes.
class TGhostWeapon final : public TSoundingWeapon {
public:
    TGhostWeapon(TManager& manager, const TAttack& attack)
        : TSoundingWeapon(manager, attack, kGhostSound) {}

private:
    // The piece enters at row 2, so a smaller row would not match: strengths 1 and 2 give row 2,
    // strength 3 gives row 3.
    int FadeRow() const { return std::max(Strength(), kSpawnCell.Row); }
    int DropBonusFactor() const override { return 10; }

    void TickFalling() override {
        // Tested before the step, or a piece that fades at its entry row could have left it
        // already.
        if (Piece().Cell().Row == FadeRow()) {
            Piece().SetVisible(Defended());
            Manager().Frame().SetDrawMode(media::TDrawMode::Glassed);
        }
        Piece().Step();
    }

    void TickResting() override {
        // Rest ticks add up over the whole life of the piece: four, then a fall, then six more
        // make it land.
        if (CountRestTick() >= kMaxRestTicks) {
            LandPiece();
        }
    }

    void Drop() override {
        // Must come first: a falling piece is given up in the call below, and Piece() would then
        // have nothing to refer to.
        Piece().SetVisible(true);
        TSoundingWeapon::Drop();
    }

    void Finish() override {
        TSoundingWeapon::Finish();
        Manager().Frame().SetDrawMode(media::TDrawMode::Plain);
    }
};

constexpr std::array kGhostLevels{
    TWeaponLevel{.Caption = "Fast", .Price = 800, .Strength = 1},
    TWeaponLevel{.Caption = "Medium", .Price = 500, .Strength = 2},
    TWeaponLevel{.Caption = "Slow", .Price = 100, .Strength = 3},
};

}  // namespace

constinit const TWeaponClass kGhostClass{
    .WeaponId = wiGhost,
    .Parent = &kDefaultClass,
    .LinesNeeded = 2,
    .AttackValue = 10,
    .SentText = 170,
    .ConfigClassName = "TGhostWeaponConfig",
    .WeaponInfo = {.Name = "Ghost",
                   .Description = "The next piece becomes invisible as soon as it enters the "
                                  "battle zone. Only a good memory will help the player to drive "
                                  "the piece properly since he will see it just for a moment.",
                   .Price = 100,
                   .Icon = "GhostIcon",
                   .Bitmap = "GhostBmp",
                   .DefenseId = wiGhost},
    .Properties = {.Levels = kGhostLevels,
                   .DefaultLevel = 3,
                   .InfoText = 195,
                   .GroupCaption = "Fade speed"},
    .DefenseInfo =
        TDefenseInfo{.Name = "Ghostbuster",
                     .Description = "To counteract the effect of the Ghost. The ghost piece, "
                                    "rather than invisible, will appear colored in a light hue.",
                     .Price = 500,
                     .ChargePrice = 7,
                     .Icon = "GhostbusterIcon",
                     .Bitmap = "GhostbusterBmp"},
    .Create = CreateWeapon<TGhostWeapon>,
};

}  // namespace core
