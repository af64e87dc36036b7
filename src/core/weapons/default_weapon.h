#pragma once

#include <memory>

#include "core/board/arena.h"
#include "core/board/wizard_piece.h"
#include "core/weapons/manager.h"
#include "core/weapons/weapon.h"

namespace core {

// The plain game: one standard piece, which falls, obeys the four commands, rests and lands. Most
// attacks change one of these steps.
class TDefaultWeapon : public TWeapon {
public:
    static constexpr TCell kSpawnCell{5, 2};

    using TWeapon::TWeapon;

    bool HandleEvent(THandlerEvent& event) override;
    void Tick() final;
    void StartSearch() final;

protected:
    // However it is steered, a piece rests no longer than this.
    static constexpr int kMaxRestTicks = 10;

    void Start() override;
    void Pause() override;
    void Resume() override;
    void Finish() override;

    virtual std::unique_ptr<TDefaultPiece> CreatePiece(const TPieceType& type, TCell cell);
    virtual void TickFalling();
    virtual void TickResting();

    // The commands, while the piece falls or rests.
    virtual void Rotate();
    virtual void Move(TEventId direction);
    virtual void Drop();

    // Points for each row of a hard drop, asked as the drop begins.
    virtual int DropBonusFactor() const { return 0; }

    // Brings a piece in. Without room for it the board overflows, and the answer is false.
    bool EnterPiece(const TPieceType& type, TCell cell);

    // The same for a piece that earns its value.
    bool LaunchPiece(const TPieceType& type, TCell cell = kSpawnCell);

    // Draws from the manager until another type comes.
    const TPieceType& NextPieceTypeBut(const TPieceType& unwanted);

    // The cell above `tested` when the type fits at both, else `tested`.
    TCell RaisedIfFree(const TPieceType& type, TCell tested) const;

    void MovePiece(TEventId direction);
    void LandPiece();
    int CountRestTick() { return ++RestTicks_; }
    void ForgetRest();

    bool IsFalling() const { return State() == TWeaponState::Falling; }
    bool IsResting() const { return State() == TWeaponState::Resting; }
    TDefaultPiece& Piece() const { return *Piece_; }

private:
    void Steered();
    std::unique_ptr<TDefaultPiece> Freeze();

    std::unique_ptr<TDefaultPiece> Piece_;
    bool RestedLastTick_ = false;
    int RestTicks_ = 0;
    int IdleTicks_ = 0;  // of rest, since the last command
    int SavedTopRow_ = 0;
};

}  // namespace core
