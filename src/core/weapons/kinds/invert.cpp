/*
 * Flips the frame and plays one or more ordinary pieces under it, unless a defense cuts the effect
 * short. Finish is the hinge: a landing or a drop ends there, and it either starts the next piece
 * or lets the default weapon finish and then turns the frame back.
 */
#include <array>

#include "core/frame/war_frame.h"
#include "core/weapons/default_weapon.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr int kDefendedTicks = 10;

// The board is shown upside down for one to three pieces; defended, only for a moment.
class TInvertWeapon final : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

private:
    int DropBonusFactor() const override { return 10; }

    void Start() override {
        TDefaultWeapon::Start();
        Manager().Frame().SetUpsideDown(true);
    }

    void TickFalling() override {
        // Only a defended piece counts its falling ticks, and the eleventh turns the frame
        // upright. Later ticks just repeat the call.
        if (Defended() && ++FallingTicks_ > kDefendedTicks) {
            Manager().Frame().SetUpsideDown(false);
        }
        TDefaultWeapon::TickFalling();
    }

    void Finish() override {
        // Strength 3 gives two restarts and then the end. Starting again from here works because
        // Freeze has already emptied Piece_. evPieceFinished goes out once, after the last piece.
        if (--PiecesLeft_ > 0) {
            Start();
            return;
        }
        TDefaultWeapon::Finish();
        Manager().Frame().SetUpsideDown(false);
    }

    // Initialized after the base class, so Defended() and Strength() can be asked here.
    int PiecesLeft_ = Defended() ? 1 : Strength();
    int FallingTicks_ = 0;
};

constexpr std::array kInvertLevels{
    TWeaponLevel{.Caption = "One", .Price = 95, .Strength = 1},
    TWeaponLevel{.Caption = "Two", .Price = 520, .Strength = 2},
    TWeaponLevel{.Caption = "Three", .Price = 810, .Strength = 3},
};

}  // namespace

constinit const TWeaponClass kInvertClass{
    .WeaponId = wiInvert,
    .Parent = &kDefaultClass,
    .LinesNeeded = 2,
    .AttackValue = 20,
    .SentText = 182,
    .ConfigClassName = "TInvertWeaponConfig",
    .WeaponInfo =
        {.Name = "Invert",
         .Description =
             "When activated, it turns the opponent's frame 180 degrees and pieces fall upwards.",
         .Price = 95,
         .Icon = "InvertIcon",
         .Bitmap = "InvertBmp",
         .DefenseId = wiInvert},
    .Properties = {.Levels = kInvertLevels, .InfoText = 197, .GroupCaption = "Inverted pieces"},
    .DefenseInfo =
        TDefenseInfo{.Name = "Giroscope",
                     .Description = "To  counteract the Invert  weapon. It will considerably "
                                    "reduce the time of the weapon's effect.",
                     .Price = 500,
                     .ChargePrice = 8,
                     .Icon = "GiroscopioIcon",
                     .Bitmap = "GiroscopioBmp"},
    .Create = CreateWeapon<TInvertWeapon>,
};

}  // namespace core
