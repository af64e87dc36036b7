/*
 * Makes a falling piece turn by itself at a changing pace. TickFalling counts down to the next
 * Turn, which moves Spin_ along after every second turn and reloads the countdown from its
 * absolute value. Start avoids one piece type, and the defense ends the turning once Spin_ reaches
 * kSlowestSpin.
 */
#include <cstdlib>

#include "core/weapons/default_weapon.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr int kTurnsPerSpin = 2;
constexpr int kSlowestSpin = 8;

// The piece turns by itself: ever more slowly, and then faster until it turns on every tick. The
// defense stops it at its slowest, and only then may the player turn it.
class TRotateWeapon final : public TDefaultWeapon {
public:
    using TDefaultWeapon::TDefaultWeapon;

private:
    void Start() override {
        LaunchPiece(NextPieceTypeBut(Manager().Resources().PieceTypeList.GetItem(ssCyan)));
    }

    void TickFalling() override {
        if (--Countdown_ == 0) {
            Turn();
        }
        Piece().Step();
    }

    // The piece's own turns go straight to Piece().Rotate(), so this gate holds back only the
    // player's.
    void Rotate() override {
        if (Stopped()) {
            TDefaultWeapon::Rotate();
        }
    }

    int DropBonusFactor() const override { return 10; }
    bool Stopped() const { return Defended() && Spin_ == kSlowestSpin; }

    void Turn() {
        if (--TurnsLeft_ == 0) {
            TurnsLeft_ = kTurnsPerSpin;
            Spin_ = NextSpin();
        }
        // Tested after the spin has moved on: a defended piece reaches 8 on its 56th falling tick,
        // 2 * (1 + ... + 7), and skips that turn and all later ones.
        if (!Stopped()) {
            Piece().Rotate();
        }
        Countdown_ = std::abs(Spin_);
    }

    // The values run 1, 2, ... 8, -9, -8, ... -1, giving gaps of 1 up to 9 ticks and back to 1. It
    // then stays at -1, or at 8 when defended.
    int NextSpin() const {
        if (Stopped() || Spin_ == -1) {
            return Spin_;
        }
        return Spin_ == kSlowestSpin ? -(kSlowestSpin + 1) : Spin_ + 1;
    }

    int Spin_ = 1;  // ticks between turns; negative once they have begun to shrink
    int TurnsLeft_ = kTurnsPerSpin;
    int Countdown_ = 1;
};

}  // namespace

constinit const TWeaponClass kRotateClass{
    .WeaponId = wiRotate,
    .Parent = &kDefaultClass,
    .LinesNeeded = 2,
    .AttackValue = 20,
    .SentText = 178,
    .ConfigClassName = "TRotateWeaponConfig",
    .WeaponInfo = {.Name = "Rotate",
                   .Description =
                       "Once activated, this weapon generates a piece which will rotate "
                       "continuously until it is frozen, making it very difficult to deal with.",
                   .Price = 40,
                   .Icon = "RotateIcon",
                   .Bitmap = "RotateBmp",
                   .DefenseId = wiRotate},
    .DefenseInfo =
        TDefenseInfo{
            .Name = "Spin Killer",
            .Description = "Once activated, this defense stops the rotation of the spinning piece.",
            .Price = 45,
            .ChargePrice = 5,
            .Icon = "SpinKillerIcon",
            .Bitmap = "SpinKillerBmp"},
    .Create = CreateWeapon<TRotateWeapon>,
};

}  // namespace core
