/*
 * Declares the manager that owns a board's weapon pool, current weapon and optional solver, and
 * that decides when each weapon begins and ends. The board's owner drives it with Tick and events,
 * while weapons reach the frame, arena, resources and random source through it and report their
 * end with WeaponFinished or Overflow.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/board/arena.h"
#include "core/board/board_context.h"
#include "core/events/handler.h"
#include "core/settings/skill.h"
#include "core/weapons/weapon_pool.h"
#include "media/helpers/random_generator.h"

namespace core {

// Forward declarations are enough here because the destructor is defined in the source file, where
// the unique_ptr targets are complete.
class TSimEngine;
class TWarFrame;
class TWeapon;

enum class TManagerState { Idle, Running, Paused, NeedWeapon, WeaponFinished, Overflow, Waiting };

// Runs a board's life: one weapon after another, until the last life is lost.
class TManager final : public TOwnedPilexHandler {
public:
    TManager(TWarFrame& frame, const TBoardContext& context, TArena& arena,
             media::TRandomGenerator& random);
    ~TManager() override;

    bool HandleEvent(THandlerEvent& event) override;
    void Tick();
    void Reset();
    void InstallWeapons() { Pool_.InstallAll(); }
    void SetVisible(bool visible);

    TManagerState State() const { return State_; }
    // Null between weapons, and the object is gone after a retirement or a lost life, so do not
    // keep the pointer.
    const TWeapon* Weapon() const { return Weapon_.get(); }
    const TWeaponPool& Pool() const { return Pool_; }

    int Lives() const { return Lives_; }
    int LivesLost() const { return LivesLost_; }
    int LivesLeft() const { return Lives_ - LivesLost_; }
    // Changes the total only; the lives already lost stay counted until Reset.
    void SetLives(int lives) { Lives_ = lives; }

    void SetLevel(TSkill level);
    int FallSpeed() const { return FallSpeed_; }  // steps per tick
    int32_t PieceValue() const { return PieceValue_; }

    // Never one of the shapes that leave a hole on an empty board, nor the square.
    void PickFirstType();

    // Hands out the type that was next, and draws the following one.
    const TPieceType& NextPieceType();
    int NextType() const { return NextType_; }

    void CreateSolver();
    void SuspendSolver();
    void ResumeSolver();
    void DestroySolver();

    // Null without a solver.
    TSimEngine* Engine() const { return Engine_.get(); }

    // For the weapons.
    TWarFrame& Frame() const { return Frame_; }
    TArena& Arena() const { return Arena_; }
    TBoardResources& Resources() const { return Context_.Resources; }
    media::TRandomGenerator& Random() const { return Random_; }
    void WeaponFinished();
    // Overrides any state, whereas WeaponFinished gives way to an overflow.
    void Overflow() { State_ = TManagerState::Overflow; }

private:
    bool Route(THandlerEvent& event);
    bool HandleSetUp(THandlerEvent& event);
    void AttackIn(const TAttack& attack);
    void RunAtOnce(const TWeaponClass& weaponClass, const TAttack& attack);
    void StartSearch();
    void Pause();
    void Resume();
    void NextWeapon();
    void RetireWeapon();
    void FreeWeapon();
    void Wait();
    void LoseLife();
    void Restart();

    TWarFrame& Frame_;
    // Held by reference, like the frame, arena and random source, so all four must outlive the
    // manager.
    const TBoardContext& Context_;
    TArena& Arena_;
    media::TRandomGenerator& Random_;
    TWeaponPool Pool_;
    // Remembered from set-up and passed to each new weapon before it starts.
    TPilexHandler* Scorer_ = nullptr;
    TManagerState State_ = TManagerState::Idle;
    // Means something only while State_ is Paused.
    TManagerState PausedFrom_ = TManagerState::Idle;
    int NextType_ = 0;
    int FallSpeed_ = 12;
    int32_t PieceValue_ = 0;
    // The total granted, not what is left.
    int Lives_ = 3;
    int LivesLost_ = 0;
    int WaitTicks_ = 0;
    std::unique_ptr<TSimEngine> Engine_;
    // Declared last and so destroyed first, while the context through which it releases its
    // resources can still be reached.
    std::unique_ptr<TWeapon> Weapon_;
};

}  // namespace core
