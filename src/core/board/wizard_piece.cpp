/*
 * Moves a piece over the board in steps finer than a cell, keeping both a step position and the
 * cell that stands for it. On a tick, NextPosition proposes a target, and MoveTo either accepts it
 * or lets SlideLeft or SlideRight correct it. The left, right and turn moves work on whole cells
 * and keep the offset between cells where there is room. Where there is none, the position is
 * snapped to the cell. Redrawing comes last, because it reads the settled position.
 */
#include "core/board/wizard_piece.h"

#include <utility>

#include "core/board/arena.h"

namespace core {
namespace {

// Cells count from 1, and a cell entered only in part already counts: 32 steps give 2, 33 steps
// give 3.
int CellIndexOf(int steps) {
    return steps / kStepsPerCell + (steps % kStepsPerCell == 0 ? 1 : 2);
}

TCell CellOf(platform::TPoint position) {
    return {CellIndexOf(position.X), CellIndexOf(position.Y)};
}

}  // namespace

TWizardPiece::TWizardPiece(const TPieceType& type, TArena& arena, TCell cell)
    : PieceType_(&type), Arena_(arena), StartCell_(cell) {
    Arena_.SetPiece(this);
    SetCellPos(cell);
}

TWizardPiece::~TWizardPiece() {
    LeaveBoard();
}

void TWizardPiece::SetUnitClass(std::shared_ptr<TSmartUnitClass> unitClass) {
    UnitClass_ = std::move(unitClass);
}

bool TWizardPiece::FitsAt(TCell anchor) const {
    return Arena_.Fits(*PieceType_, anchor, Rotation_);
}

TCell TWizardPiece::LandingCell() const {
    TCell cell = Cell_;
    while (FitsAt(cell.Below())) {
        cell = cell.Below();
    }
    return cell;
}

void TWizardPiece::MoveLeft() {
    if (!FitsAt(Cell_.Left())) {
        return;
    }
    Position_.X -= kStepsPerCell;
    Cell_ = Cell_.Left();
    // A piece hanging on both axes also reaches diagonally, so the other branch tests the left
    // column in this row and in the one above.
    if (IsXAligned() || IsYAligned()) {
        SnapClearOfCells();
    } else if (!FitsAt(Cell_.Left()) || !FitsAt(Cell_.Left().Above())) {
        SnapX();
    }
    Invalidate();
}

// Meant not to mirror MoveLeft: a piece hanging between two rows settles into the lower one as it
// moves right past a ledge, while moving left it slides on.
void TWizardPiece::MoveRight() {
    if (FitsAt(Cell_.Right())) {
        if (!FitsAt(Cell_.Right().Above())) {
            SnapY();
        }
        Position_.X += kStepsPerCell;
        Cell_ = Cell_.Right();
    } else {
        // A piece hanging between columns already counts as in the right one, so this closes the
        // remaining gap: at X 40 in column 3 it moves to 64.
        SnapX();
    }
    Invalidate();
}

void TWizardPiece::Rotate() {
    const int rotation = (Rotation_ + 1) % kRotationCount;
    if (!Arena_.Fits(*PieceType_, Cell_, rotation)) {
        return;
    }
    Rotation_ = rotation;
    // The turned shape may hit cells that the old one cleared, so the offsets are checked again.
    if (IsXAligned() || IsYAligned()) {
        SnapClearOfCells();
    } else if (!FitsAt(Cell_.Left().Above()) || !FitsAt(Cell_.Left()) || !FitsAt(Cell_.Above())) {
        SnapX();
        SnapY();
    }
    Invalidate();
}

void TWizardPiece::SetCellPos(TCell cell) {
    Cell_ = cell;
    SnapX();
    SnapY();
    Invalidate();
}

void TWizardPiece::SetPieceType(const TPieceType& type) {
    PieceType_ = &type;
    Invalidate();
}

void TWizardPiece::SetVisible(bool visible) {
    Visible_ = visible;
    Invalidate();
}

void TWizardPiece::Draw(const platform::TRect& clip, media::TSpeedBitmap& dest) const {
    if (Visible_) {
        PieceType_->Draw(PixelPos(), Rotation_, Arena_.View().CellSize(), clip, dest);
    }
}

void TWizardPiece::LeaveBoard() {
    // If the arena holds another piece by now, that one stays untouched.
    if (Arena_.Piece() == this) {
        Arena_.SetPiece(nullptr);
        Arena_.View().InvalidateRect(ShownRect_);
    }
}

// Where the way is barred, the piece slides along the obstacle instead of stopping dead.
void TWizardPiece::MoveTo(platform::TPoint position) {
    const platform::TPoint shownAt = PixelPos();
    const bool leftward = position.X < Position_.X;
    const TCell wanted = CellOf(position);
    // The slides read and correct Position_, so the target is stored before they run; the
    // direction had to be taken from the old value.
    Position_ = position;
    if (FitsAt(wanted)) {
        Cell_ = wanted;
        SnapClearOfCells();
        // The piece is still used after either callback, so neither may destroy it.
        if (OnMoved) {
            OnMoved();
        }
    } else if (const bool blocked = leftward ? SlideLeft(wanted) : SlideRight(wanted);
               blocked && OnBlocked) {
        OnBlocked();
    }
    // A step smaller than a pixel needs no redraw: with 16-pixel cells, going from 0 to 1 step
    // stays at pixel 0.
    if (PixelPos() != shownAt) {
        Invalidate();
    }
}

bool TWizardPiece::SlideLeft(TCell wanted) {
    if (wanted == Cell_.Left()) {
        SnapX();
        return false;
    }
    // On a diagonal step the piece keeps its row and goes on leftward if that cell is free. It
    // counts as stopped when it was heading straight down or is now pressed against a wall.
    const bool straightDown = wanted == Cell_.Below();
    if (!straightDown && FitsAt(Cell_.Left())) {
        Cell_ = Cell_.Left();
    }
    SnapY();
    const bool cornered = !IsXAligned() && !FitsAt(Cell_.Left());
    if (cornered) {
        SnapX();
    }
    return straightDown || cornered;
}

bool TWizardPiece::SlideRight(TCell wanted) {
    if (wanted == Cell_.Right()) {
        SnapX();
        return false;
    }
    if (wanted == Cell_.Below()) {
        SnapY();
        return true;
    }
    // On a diagonal step falling wins over moving right: the piece drops along the wall and is not
    // reported as blocked. Only when it cannot fall does it slide along the floor.
    if (CanFall()) {
        Cell_ = Cell_.Below();
        SnapX();
        return false;
    }
    SnapY();
    if (FitsAt(Cell_.Right())) {
        Cell_ = Cell_.Right();
    } else {
        SnapX();
    }
    return true;
}

// A piece may hang between two cells only while it fits in both.
void TWizardPiece::SnapClearOfCells() {
    if (!IsXAligned() && !FitsAt(Cell_.Left())) {
        SnapX();
    }
    if (!IsYAligned() && !FitsAt(Cell_.Above())) {
        SnapY();
    }
}

platform::TPoint TWizardPiece::PixelPos() const {
    const int cellSize = Arena_.View().CellSize();
    // Multiplying first keeps the fraction: 8 steps at 24 pixels a cell give 6, while dividing
    // first would give 0.
    return {Position_.X * cellSize / kStepsPerCell, Position_.Y * cellSize / kStepsPerCell};
}

void TWizardPiece::Invalidate() {
    TArenaView& view = Arena_.View();
    // The old rectangle is repainted too, or the piece would leave a trace where it stood.
    view.InvalidateRect(ShownRect_);
    ShownRect_ = PieceType_->PieceBounds(PixelPos(), Rotation_, view.CellSize());
    view.InvalidateRect(ShownRect_);
}

platform::TPoint TDefaultPiece::NextPosition() {
    const platform::TPoint next = Position() + platform::TPoint{0, FallSpeed_};
    // The new speed applies from the next step. With a rule cell size of 32 and an acceleration of
    // 3, a speed of 28 rises to 31 and stays there.
    if (Acceleration_ != 0 && FallSpeed_ + Acceleration_ < Arena().RuleCellSize()) {
        FallSpeed_ += Acceleration_;
    }
    return next;
}

}  // namespace core
