/*
 * Defines the mine, a piece whose cells explode when another piece is hard-dropped onto them.
 * Start launches a piece with a fresh TMineUnitClass, and that object makes a TMineUnit for each
 * cell asked of it. Every unit refers back to the same class object, so a hit on one cell sets off
 * the mine as a whole. kMineClass binds the texts, prices, resource installer and factory
 * together.
 */
#include <memory>
#include <string_view>

#include "core/weapons/kinds/explode.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

constexpr std::string_view kVariant = "Mine";
// Handed to the base class: 300 for an undefended attack, 100 for a defended one.
constexpr int32_t kHiddenPoints = 300;
constexpr int32_t kRevealedPoints = 100;

class TMineUnitClass final : public TDefusableClass {
public:
    TMineUnitClass(TArena& arena, bool defended)
        : TDefusableClass(arena, defended ? kRevealedPoints : kHiddenPoints) {}

private:
    std::unique_ptr<TSmartUnit> NewUnit(TCellValue imageIndex) override;
};

// Only a hard drop sets it off; a piece that falls on it does not.
class TMineUnit final : public TExplodeUnit {
public:
    TMineUnit(TMineUnitClass& mine, TCellValue imageIndex)
        : TExplodeUnit(mine, imageIndex, cfRowVeto | cfDropVeto), Mine_(mine) {}

    // True lets the drop go on as usual. False means that the piece has already been landed here.
    bool CanDrop(TWizardPiece& piece) override {
        const TCell landing = piece.LandingCell();
        // A mine that is already exploding, or that would not carry the piece at its landing cell,
        // does not interfere.
        if (Exploding() || !WouldCarry(piece, landing)) {
            return true;
        }
        Mine_.Explode();
        // The dropped piece may itself be a mine, and then both go off.
        if (auto* droppedMine = dynamic_cast<TMineUnitClass*>(piece.UnitClass())) {
            droppedMine->Explode();
        }
        // The piece has to be moved to its landing cell first, since Land takes no position.
        piece.SetCellPos(landing);
        Arena().Land(piece);
        return false;
    }

private:
    TMineUnitClass& Mine_;
};

// Defined after TMineUnit because make_unique needs the complete type.
std::unique_ptr<TSmartUnit> TMineUnitClass::NewUnit(TCellValue imageIndex) {
    return std::make_unique<TMineUnit>(*this, imageIndex);
}

class TMineWeapon final : public TExplodeWeapon {
public:
    using TExplodeWeapon::TExplodeWeapon;

private:
    void Start() override {
        LaunchExplosive(kVariant, std::make_shared<TMineUnitClass>(Arena(), Defended()));
    }
};

void InstallMine(TBoardResources& resources) {
    // Start launches with the same kVariant, so the two uses of the key must stay in step.
    resources.ResourceManager.Load(wiMine);
    resources.PieceTypeList.AddVariants(kVariant, "MineBlk");
}

}  // namespace

constinit const TWeaponClass kMineClass{
    .WeaponId = wiMine,
    .Parent = &kExplodeClass,
    .LinesNeeded = 1,
    .AttackValue = 10,
    .SentText = 172,
    .ConfigClassName = "TMineWeaponConfig",
    .WeaponInfo = {.Name = "Mine",
                   .Description =
                       "Unlike the Time Bomb, this weapon generates a piece that will explode when "
                       "touched by another one, rather than after a period of time. This means "
                       "that it will remain inactive until another piece falls upon it.",
                   .Price = 100,
                   .Icon = "MineIcon",
                   .Bitmap = "MineBmp",
                   .DefenseId = wiMine},
    .DefenseInfo =
        TDefenseInfo{.Name = "Mine Locator",
                     .Description = "This defense reveals the  mine hidden in the falling piece.",
                     .Price = 65,
                     .ChargePrice = 5,
                     .Icon = "ZapperMineIcon",
                     .Bitmap = "ZapperMineBmp"},
    .Install = InstallMine,
    .Create = CreateWeapon<TMineWeapon>,
};

}  // namespace core
