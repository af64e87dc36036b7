#include "core/weapons/kinds/acid_units.h"

#include <cstddef>

#include "core/board/arena.h"
#include "core/board/smart/explode_unit.h"
#include "core/board/smart/melt_unit.h"
#include "core/board/wizard_piece.h"
#include "core/weapons/kinds/ball_unit.h"

namespace core {
namespace {

constexpr int kBlendFrames = 4;
constexpr TBoardSound kAcidSound{wiAcid, 5};

bool IsBall(const TSmartUnit* unit) {
    return dynamic_cast<const TBallUnit*>(unit) != nullptr;
}

bool IsExploding(const TSmartUnit* unit) {
    const auto* explosive = dynamic_cast<const TExplodeUnit*>(unit);
    return explosive != nullptr && explosive->Exploding();
}

// A drop that comes down on acid is lost in it.
bool IsAcid(const TWizardPiece& piece) {
    return dynamic_cast<const TAcidUnitClass*>(piece.UnitClass()) != nullptr;
}

}  // namespace

// The cells that one drop melts, from the top down. It waits, disabled, until the drop has gone.
class TMeltAcidClass final : public TSmartAnimatedUnitClass {
public:
    using TSmartAnimatedUnitClass::TSmartAnimatedUnitClass;

    void CoverColumn(TCell top);

    // Starts that cell. An exploding one ends the melt instead, for itself and all below it.
    void MeltCell(size_t index);

    // Whatever has taken the top cell away, the next one carries on.
    void Execute() override {
        MeltCell(0);
        TSmartAnimatedUnitClass::Execute();
    }

private:
    std::unique_ptr<TSmartUnit> NewUnit(TCellValue covered) override;
    void Activate() override { Arena().Effects().PlaySound(kAcidSound); }
    void Deactivate() override { Arena().Effects().StopSound(kAcidSound); }
};

namespace {

class TMeltAcidUnit final : public TMeltSmartUnit {
public:
    TMeltAcidUnit(TMeltAcidClass& melt, TCellValue covered)
        : TMeltSmartUnit(melt, covered), Melt_(melt) {}

    uint8_t Colour() const override { return MeltUnit().Colour(); }

    void Melt() {
        StartMelting(MeltUnit().Index(), kBlendFrames);
        Arena().Effects().PlaySound(kAcidSound);
    }

    // A piece sinks into the melt: two cells deep where the second is melting too. That ends the
    // melt, unless the piece is caught before it reaches the second.
    bool CanLand(TWizardPiece& piece) override {
        if (!WouldCarry(piece, piece.Cell())) {
            return true;
        }
        if (IsAcid(piece)) {
            return false;
        }
        TMeltAcidUnit* next = Frame() > kBlendFrames ? NextBelow() : nullptr;
        if (GiveWayTo(piece) && (next == nullptr || next->GiveWayTo(piece))) {
            Melt_.RemoveAll();
        }
        return true;
    }

private:
    const TSimpleUnit& MeltUnit() const {
        return Arena().UnitList().FindUnit(IsBall(CoveredUnit()) ? "DERITBALL_RunAll"
                                                                 : "DERITUNIT_RunAll");
    }

    TMeltAcidUnit* NextBelow() const {
        const TCell below = Cell().Below();
        TSmartUnit* unit =
            OnBoard(below) ? Arena().SmartUnits().Find(Arena().GetCell(below)) : nullptr;
        return unit != nullptr && &unit->OwnerClass() == &Melt_ ? static_cast<TMeltAcidUnit*>(unit)
                                                                : nullptr;
    }

    void FrameAdvanced() override {
        if (Frame() > kBlendFrames) {
            Melt_.MeltCell(1);
        }
    }

    TMeltAcidClass& Melt_;
};

// The drop itself. No row goes while it lies on the board.
class TAcidSmartUnit final : public TSmartAnimatedUnit {
public:
    TAcidSmartUnit(TAcidUnitClass& drop, TCellValue imageIndex)
        : TSmartAnimatedUnit(drop, imageIndex, cfRowVeto | cfLandVeto), Melt_(drop.MeltClass()) {}

    void Place() override {
        OwnerClass().SetEnabled(true);
        Melt_.CoverColumn(Cell().Below());
    }

    bool CanRemoveRow(int row) override {
        if (row == Cell().Row) {
            Melt_.SetEnabled(true);
        }
        return false;
    }

    // A piece that can sink into the drop takes its place and calls the melt off.
    bool CanLand(TWizardPiece& piece) override {
        if (!WouldCarry(piece, piece.Cell())) {
            return true;
        }
        if (IsAcid(piece)) {
            return false;
        }
        if (GiveWayTo(piece)) {
            Melt_.RemoveAll();
        }
        return true;
    }

private:
    void AnimationEnd() override { Remove(); }

    TMeltAcidClass& Melt_;
};

}  // namespace

// Of two balls that lie one on the other, only the upper one is reached.
void TMeltAcidClass::CoverColumn(TCell top) {
    bool belowBall = false;
    for (TCell cell = top; OnBoard(cell) && !Arena().IsFree(cell); cell = cell.Below()) {
        const TCellValue value = Arena().GetCell(cell);
        const TSmartUnit* unit = Arena().SmartUnits().Find(value);
        if (IsExploding(unit) || (belowBall && IsBall(unit))) {
            break;
        }
        belowBall = IsBall(unit);
        PlaceNewUnit(value, cell);
    }
    MeltCell(0);
}

void TMeltAcidClass::MeltCell(size_t index) {
    const auto units = Units<TMeltAcidUnit>();
    if (index >= units.size() || units[index]->Melting()) {
        return;
    }
    if (!IsExploding(units[index]->CoveredUnit())) {
        units[index]->Melt();
        return;
    }
    for (size_t last = units.size(); last > index; --last) {
        units[last - 1]->Withdraw();
    }
}

std::unique_ptr<TSmartUnit> TMeltAcidClass::NewUnit(TCellValue covered) {
    return std::make_unique<TMeltAcidUnit>(*this, covered);
}

TAcidUnitClass::TAcidUnitClass(TArena& arena)
    : TSmartAnimatedUnitClass(arena), MeltClass_(std::make_shared<TMeltAcidClass>(arena)) {}

std::unique_ptr<TSmartUnit> TAcidUnitClass::NewUnit(TCellValue imageIndex) {
    return std::make_unique<TAcidSmartUnit>(*this, imageIndex);
}

void TAcidUnitClass::LastUnitGone() {
    MeltClass_->SetEnabled(true);
}

}  // namespace core
