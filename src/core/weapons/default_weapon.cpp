/*
 * Runs one piece from its entry to its landing. Start launches it, Tick moves it by one step or
 * counts its rest, and HandleEvent lets the player steer it in between. The state decides which of
 * these applies: a blocked piece goes from falling to resting, a command that frees it sends it
 * back, and Freeze ends both. LandPiece and Drop call Freeze before the board takes the piece,
 * then Finish.
 */
#include "core/weapons/default_weapon.h"

#include <algorithm>
#include <utility>

#include "core/solver/sim_engine.h"
#include "core/weapons/kinds/weapon_kinds.h"

namespace core {
namespace {

// Left alone, a piece lands on its seventh resting tick. A command starts this count again, but
// not the one against kMaxRestTicks.
constexpr int kMaxIdleTicks = 7;

void InstallStandardPieces(TBoardResources& resources) {
    resources.ResourceManager.Load(wiDefault);
    for (const TPieceShape& shape : kStandardShapes) {
        resources.PieceTypeList.Add(shape);
    }
}

}  // namespace

constinit const TWeaponClass kDefaultClass{
    .WeaponId = wiDefault,
    .Priority = TWeaponPriority::Standard,
    .WeaponInfo = {.Name = "DefaultWeapon"},
    .Install = InstallStandardPieces,
    .Create = CreateWeapon<TDefaultWeapon>,
};

bool TDefaultWeapon::HandleEvent(THandlerEvent& event) {
    if (!IsFalling() && !IsResting()) {
        return TWeapon::HandleEvent(event);
    }
    switch (event.Id) {
        case evRotate:
            Rotate();
            return true;
        case evMoveLeft:
        case evMoveRight:
            Move(event.Id);
            return true;
        case evDrop:
            Drop();
            return true;
        default:
            return TWeapon::HandleEvent(event);
    }
}

void TDefaultWeapon::Tick() {
    if (IsFalling()) {
        TickFalling();
    } else if (IsResting()) {
        TickResting();
    }
    // Read after the step, so a piece that was blocked in this very tick counts as rested when the
    // next one begins.
    RestedLastTick_ = IsResting();
}

void TDefaultWeapon::StartSearch() {
    if (Piece_ && Manager().Engine() != nullptr) {
        Manager().Engine()->StartSearch(Piece_->PieceType());
    }
}

void TDefaultWeapon::Start() {
    if (LaunchPiece(Manager().NextPieceType())) {
        StartSearch();
    }
}

void TDefaultWeapon::Pause() {
    SavedTopRow_ = Arena().TopRow();
}

// When garbage has pushed the stack up meanwhile, the piece rises with it.
void TDefaultWeapon::Resume() {
    if (!Piece_) {
        return;
    }
    // Rows count downward: if the top row went from 15 to 13, the piece rises by two. A stack that
    // has sunk gives 0, so the piece is not pushed down.
    const int rise = std::max(0, SavedTopRow_ - Arena().TopRow());
    TCell cell = Piece_->Cell().Moved(0, -rise);
    if (!Piece_->FitsAt(cell)) {
        cell.Row = Piece_->StartCell().Row;
    }
    if (!Piece_->FitsAt(cell)) {
        // Without room even in its start row the piece is given up: nothing takes what Freeze
        // returns, so it is destroyed here.
        Freeze();
        Overflow();
        return;
    }
    Piece_->SetCellPos(cell);
    if (Piece_->CanFall()) {
        SetState(TWeaponState::Falling);
    }
}

void TDefaultWeapon::Finish() {
    TWeapon::Finish();
    SendToScorer({evPieceFinished});
}

std::unique_ptr<TDefaultPiece> TDefaultWeapon::CreatePiece(const TPieceType& type, TCell cell) {
    return std::make_unique<TDefaultPiece>(type, Arena(), cell, Manager().FallSpeed());
}

void TDefaultWeapon::TickFalling() {
    // A command has freed the piece since the last tick, so its next rest gets the full time.
    if (RestedLastTick_) {
        ForgetRest();
    }
    Piece_->Step();
}

void TDefaultWeapon::TickResting() {
    if (CountRestTick() >= kMaxRestTicks || ++IdleTicks_ >= kMaxIdleTicks) {
        LandPiece();
    }
}

void TDefaultWeapon::Rotate() {
    Piece_->Rotate();
    Steered();
}

void TDefaultWeapon::Move(TEventId direction) {
    MovePiece(direction);
    Steered();
}

void TDefaultWeapon::Drop() {
    if (!IsFalling()) {
        return;
    }
    // Asked first, because Freeze changes the state and empties Piece_. The piece that it returns
    // lives until the end of the HardDrop statement. A factor of 10 and a result of 6 give 60
    // points.
    const int factor = DropBonusFactor();
    const int bonus = factor * Arena().HardDrop(*Freeze());
    if (bonus != 0) {
        AddScore(bonus);
    }
    Finish();
}

bool TDefaultWeapon::EnterPiece(const TPieceType& type, TCell cell) {
    if (!Arena().Fits(type, cell, 0)) {
        Overflow();
        return false;
    }
    Piece_ = CreatePiece(type, cell);
    Piece_->OnBlocked = [this] { SetState(TWeaponState::Resting); };
    // A weapon may bring in several pieces, so the counts of the one before must not shorten the
    // rest of this one.
    ForgetRest();
    SetState(TWeaponState::Falling);
    return true;
}

bool TDefaultWeapon::LaunchPiece(const TPieceType& type, TCell cell) {
    if (!EnterPiece(type, cell)) {
        return false;
    }
    SendToScorer({evPieceStarted, Manager().PieceValue()});
    return true;
}

const TPieceType& TDefaultWeapon::NextPieceTypeBut(const TPieceType& unwanted) {
    const TPieceType* type = &unwanted;
    while (type == &unwanted) {
        type = &Manager().NextPieceType();
    }
    return *type;
}

TCell TDefaultWeapon::RaisedIfFree(const TPieceType& type, TCell tested) const {
    const bool free = Arena().Fits(type, tested, 0) && Arena().Fits(type, tested.Above(), 0);
    return free ? tested.Above() : tested;
}

void TDefaultWeapon::MovePiece(TEventId direction) {
    if (direction == evMoveLeft) {
        Piece_->MoveLeft();
    } else {
        Piece_->MoveRight();
    }
}

void TDefaultWeapon::LandPiece() {
    Arena().Land(*Freeze());
    Finish();
}

void TDefaultWeapon::ForgetRest() {
    RestTicks_ = 0;
    IdleTicks_ = 0;
}

void TDefaultWeapon::Steered() {
    SendToScorer({evPieceMoved});
    if (IsResting()) {
        // The total in RestTicks_ goes on, so steady steering can't hold a resting piece beyond
        // the tenth tick.
        IdleTicks_ = 0;
    }
    if (Piece_->CanFall()) {
        SetState(TWeaponState::Falling);
    }
}

// The piece is given up before it lands, since a landing can fire garbage at this very board.
std::unique_ptr<TDefaultPiece> TDefaultWeapon::Freeze() {
    SetState(TWeaponState::Frozen);
    if (Manager().Engine() != nullptr) {
        Manager().Engine()->StopSearch();
    }
    return std::move(Piece_);
}

}  // namespace core
