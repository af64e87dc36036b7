/*
 * Lifts the whole stack and scatters garbage over the rows freed at the bottom, in a single tick.
 * It works on the cells of the arena and handles no piece; a default weapon paused meanwhile lifts
 * its own piece in Resume by comparing top rows.
 */
#include <algorithm>
#include <array>

#include "core/weapons/kinds/weapon_kinds.h"
#include "core/weapons/manager.h"
#include "core/weapons/weapon.h"

namespace core {
namespace {

// Fewer than there are columns, so every row keeps a hole.
constexpr int kDrawsPerRow = 9;

// Pushes rows with holes up from the bottom, the moment that it arrives.
class TGarbageWeapon final : public TWeapon {
public:
    using TWeapon::TWeapon;

    void Tick() override {
        // A defense takes one row off: strength 2 leaves one row, strength 1 leaves none, and the
        // stack then stays as it is.
        const int rows = std::max(Strength(), 1) - (Defended() ? 1 : 0);
        // With the top row at 2, one garbage row still fits, as the stack then reaches row 1; two
        // would push it to row 0, off the board.
        if (rows >= Arena().TopRow()) {
            Overflow();
            return;
        }
        RaiseStack(rows);
        for (int row = kBoardRows; row > kBoardRows - rows; --row) {
            WriteGarbage(row);
        }
    }

private:
    void RaiseStack(int rows) {
        // From the top down, so each row moves into cells already emptied; from the bottom up it
        // would overwrite rows not yet moved.
        for (int row = Arena().TopRow(); row <= kBoardRows; ++row) {
            for (int col = 1; col <= kBoardColumns; ++col) {
                const TCellValue value = Arena().GetCell({col, row});
                // Cleared before the write, since with 0 rows both calls name the same cell and
                // the value must survive.
                Arena().SetCell({col, row}, 0);
                Arena().SetCell({col, row - rows}, value);
            }
        }
    }

    void WriteGarbage(int row) {
        const TCellValue garbage = Arena().UnitList().FindUnit("GARBAGE").Index();
        // Draws may repeat a column, which leaves further holes: 3, 3 and 7 fill only two cells.
        for (int draw = 0; draw < kDrawsPerRow; ++draw) {
            Arena().SetCell({Manager().Random().RandomByte(kBoardColumns) + 1, row}, garbage);
        }
    }
};

constexpr std::array kGarbageLevels{
    TWeaponLevel{.Caption = "One", .Price = 100, .Strength = 1},
    TWeaponLevel{.Caption = "Two", .Price = 140, .Strength = 2},
};

}  // namespace

constinit const TWeaponClass kGarbageClass{
    .WeaponId = wiGarbage,
    .Priority = TWeaponPriority::AtOnce,
    .LinesNeeded = 2,
    .AttackValue = 20,
    .SentText = 168,
    .ConfigClassName = "TGarbageWeaponConfig",
    .WeaponInfo =
        {.Name = "Garbage",
         .Description =
             "Once activated, one or more extra rows appear at the bottom of the opponent's frame. "
             "The result is that the space available for handling the pieces becomes dangerously "
             "narrow, which brings the victim closer to the end.",
         .Price = 100,
         .Icon = "GarbageIcon",
         .Bitmap = "GarbageBmp",
         .DefenseId = wiGarbage},
    .Properties = {.Levels = kGarbageLevels, .InfoText = 194, .GroupCaption = "Garbage lines"},
    .DefenseInfo = TDefenseInfo{.Name = "Recycle",
                                .Description = "Removes one row of garbage.",
                                .Price = 80,
                                .ChargePrice = 5,
                                .Icon = "GarbageIcon",
                                .Bitmap = "GarbageBmp"},
    .Install = [](TBoardResources& resources) { resources.ResourceManager.Load(wiGarbage); },
    .Create = CreateWeapon<TGarbageWeapon>,
};

}  // namespace core
