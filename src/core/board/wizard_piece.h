#pragma once

#include <functional>
#include <memory>

#include "core/board/cell.h"
#include "core/board/pieces/piece_type.h"
#include "platform/geometry.h"

namespace core {

class TArena;
class TSmartUnitClass;

// Positions count in steps from the board's upper left corner.
constexpr int kStepsPerCell = 32;

// The falling piece. It may hang between cells, and then counts as being in the lower and the
// right one; at that cell it always fits.
class TWizardPiece {
public:
    // The type must fit at the cell in rotation 0.
    TWizardPiece(const TPieceType& type, TArena& arena, TCell cell);
    TWizardPiece(const TWizardPiece&) = delete;
    TWizardPiece& operator=(const TWizardPiece&) = delete;
    virtual ~TWizardPiece();

    // A step was stopped from below, or went through.
    std::function<void()> OnBlocked;
    std::function<void()> OnMoved;

    const TPieceType& PieceType() const { return *PieceType_; }
    TCell Cell() const { return Cell_; }
    TCell StartCell() const { return StartCell_; }
    int Rotation() const { return Rotation_; }
    platform::TPoint Position() const { return Position_; }
    bool Visible() const { return Visible_; }

    // The class whose units the blocks become as they land; null for plain cells.
    TSmartUnitClass* UnitClass() const { return UnitClass_.get(); }
    void SetUnitClass(std::shared_ptr<TSmartUnitClass> unitClass);

    bool FitsAt(TCell anchor) const;
    bool CanFall() const { return FitsAt(Cell_.Below()); }

    // Where it would come to rest if it fell straight down.
    TCell LandingCell() const;

    void Step() { MoveTo(NextPosition()); }
    void MoveLeft();
    void MoveRight();

    // A quarter turn in place, or nothing when there is no room.
    void Rotate();

    // The piece must fit afterwards.
    void SetCellPos(TCell cell);
    void SetPieceType(const TPieceType& type);

    void SetVisible(bool visible);
    void Draw(const platform::TRect& clip, media::TSpeedBitmap& dest) const;

    // Takes the piece out of the board's picture for good.
    void LeaveBoard();

protected:
    // At most a cell away on each axis, and never higher.
    virtual platform::TPoint NextPosition() = 0;

    TArena& Arena() const { return Arena_; }

private:
    void MoveTo(platform::TPoint position);

    // The piece does not fit at `wanted`, a neighbouring cell. True when it is stopped from below.
    bool SlideLeft(TCell wanted);
    bool SlideRight(TCell wanted);

    void SnapClearOfCells();
    void SnapX() { Position_.X = (Cell_.Col - 1) * kStepsPerCell; }
    void SnapY() { Position_.Y = (Cell_.Row - 1) * kStepsPerCell; }
    bool IsXAligned() const { return Position_.X == (Cell_.Col - 1) * kStepsPerCell; }
    bool IsYAligned() const { return Position_.Y == (Cell_.Row - 1) * kStepsPerCell; }
    platform::TPoint PixelPos() const;
    void Invalidate();

    const TPieceType* PieceType_;
    TArena& Arena_;
    TCell StartCell_;
    TCell Cell_;
    platform::TPoint Position_;
    int Rotation_ = 0;
    bool Visible_ = true;
    platform::TRect ShownRect_;
    std::shared_ptr<TSmartUnitClass> UnitClass_;
};

// Falls straight down.
class TDefaultPiece : public TWizardPiece {
public:
    // Speeds are steps per tick.
    TDefaultPiece(const TPieceType& type, TArena& arena, TCell cell, int fallSpeed)
        : TWizardPiece(type, arena, cell), FallSpeed_(fallSpeed) {}

    int FallSpeed() const { return FallSpeed_; }

    // What the speed gains after each step, for as long as it stays below the rules' cell size.
    void SetAcceleration(int acceleration) { Acceleration_ = acceleration; }

protected:
    platform::TPoint NextPosition() override;

private:
    int FallSpeed_;
    int Acceleration_ = 0;
};

}  // namespace core
