/*
 * Drives a board through its weapons as a state machine. NeedWeapon takes an attack from the pool
 * and starts its weapon, Running ticks it, and WeaponFinished frees it and leads through Waiting
 * back to NeedWeapon. Overflow costs a life and ends in a restart or in Idle. Weapons report back
 * by setting the state, and events pass through Route, which either handles them or hands them to
 * the weapon in play.
 */
#include "core/weapons/manager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/board/wizard_piece.h"
#include "core/frame/war_frame.h"
#include "core/solver/sim_engine.h"
#include "core/weapons/weapon.h"

namespace core {
namespace {

struct TLevel {
    int FallSpeed;
    int32_t PieceValue;
};

// Indexed by TSkill, so the order must match that enum. The second entry, for example, is 3 steps
// per tick and a piece value of 28.
constexpr std::array<TLevel, kSkillCount> kLevels{{{1, 24}, {3, 28}, {6, 32}, {9, 36}}};

constexpr int kTicksBetweenWeapons = 9;

}  // namespace

TManager::TManager(TWarFrame& frame, const TBoardContext& context, TArena& arena,
                   media::TRandomGenerator& random)
    : TOwnedPilexHandler(static_cast<TPilexHandler&>(frame)),
      Frame_(frame),
      Context_(context),
      Arena_(arena),
      Random_(random),
      Pool_(context.WeaponStorage) {
    PickFirstType();
}

TManager::~TManager() = default;

bool TManager::HandleEvent(THandlerEvent& event) {
    const bool handled = Route(event);
    Arena_.View().RedrawChanges();
    return handled;
}

// Does the work of one state per call. A weapon that finishes inside its own Tick is therefore
// destroyed on a later one, never while its code is still running.
void TManager::Tick() {
    switch (State_) {
        case TManagerState::Running:
            Weapon_->Tick();
            break;
        case TManagerState::NeedWeapon:
            NextWeapon();
            break;
        case TManagerState::WeaponFinished:
            RetireWeapon();
            break;
        case TManagerState::Overflow:
            LoseLife();
            break;
        case TManagerState::Waiting:
            Wait();
            break;
        case TManagerState::Idle:
        case TManagerState::Paused:
            break;
    }
    Arena_.View().RedrawChanges();
}

void TManager::Reset() {
    FreeWeapon();
    Pool_.Reset();
    State_ = TManagerState::Idle;
    LivesLost_ = 0;
    WaitTicks_ = 0;
    PickFirstType();
}

void TManager::SetVisible(bool visible) {
    if (Weapon_) {
        Weapon_->SetVisible(visible);
    }
}

void TManager::SetLevel(TSkill level) {
    const TLevel& facts = kLevels.at(static_cast<size_t>(level));
    FallSpeed_ = facts.FallSpeed;
    PieceValue_ = facts.PieceValue;
}

void TManager::PickFirstType() {
    // Draws again on an unwanted shape, which leaves the odds among the others unchanged.
    do {
        NextType_ = Random_.Random(kStandardShapeCount);
    } while (NextType_ == ssCyan || NextType_ == ssBlue || NextType_ == ssGreen);
}

const TPieceType& TManager::NextPieceType() {
    const TPieceType& type = Resources().PieceTypeList.GetItem(NextType_);
    NextType_ = Random_.Random(kStandardShapeCount);
    return type;
}

void TManager::CreateSolver() {
    Engine_ = std::make_unique<TSimEngine>(Frame_, Arena_, Context_);
    // A weapon may already be in play, so the new engine is put to work on it at once.
    StartSearch();
}

void TManager::SuspendSolver() {
    if (Engine_) {
        Engine_->SetSuspended(true);
    }
}

void TManager::ResumeSolver() {
    if (Engine_) {
        Engine_->SetSuspended(false);
        StartSearch();
    }
}

void TManager::DestroySolver() {
    Engine_.reset();
}

// An attack that the landing itself set off may have filled the board already.
void TManager::WeaponFinished() {
    if (State_ != TManagerState::Overflow) {
        State_ = TManagerState::WeaponFinished;
    }
}

bool TManager::Route(THandlerEvent& event) {
    // Attacks come before the state checks because they are accepted in Idle and Paused too, where
    // they can be queued.
    if (event.Id == evAttack) {
        AttackIn(event.Attack());
        return true;
    }
    if (State_ == TManagerState::Idle) {
        return HandleSetUp(event);
    }
    if (event.Id == evPause) {
        Pause();
        return true;
    }
    if (event.Id == evResume) {
        Resume();
        return true;
    }
    // A paused weapon still gets events, but not when the pause began in Waiting, as there is no
    // weapon then.
    const bool inPlay = State_ == TManagerState::Running ||
                        (State_ == TManagerState::Paused && PausedFrom_ == TManagerState::Running);
    return inPlay && Weapon_->HandleEvent(event);
}

bool TManager::HandleSetUp(THandlerEvent& event) {
    switch (event.Id) {
        case evSetFallSpeed:
            // Caps the fall at one cell per tick; 0 is allowed.
            FallSpeed_ = std::clamp(event.Value(), 0, kStepsPerCell);
            return true;
        case evEnableWeapon:
            Pool_.Enable(event.Value());
            return true;
        case evStart:
            // The first weapon is made by the next Tick, not here.
            State_ = TManagerState::NeedWeapon;
            return true;
        case evAttachScorer:
            Scorer_ = event.Handler();
            return Arena_.HandleEvent(event);
        default:
            return false;
    }
}

void TManager::AttackIn(const TAttack& attack) {
    const TWeaponClass* weaponClass = Pool_.GetWeaponClass(attack.WeaponId);
    // An attack of a class the pool does not give, or one that arrives on an overflowing board, is
    // dropped.
    if (weaponClass == nullptr || State_ == TManagerState::Overflow) {
        return;
    }
    if (weaponClass->Priority != TWeaponPriority::AtOnce) {
        // Queued attacks wait for NextWeapon. One that acts at once is never queued, so in Idle or
        // Paused it is lost.
        Pool_.Enqueue(attack);
    } else if (State_ != TManagerState::Idle && State_ != TManagerState::Paused) {
        RunAtOnce(*weaponClass, attack);
    }
}

// The weapon in play is paused around it, so that it can make way for what has changed.
void TManager::RunAtOnce(const TWeaponClass& weaponClass, const TAttack& attack) {
    if (State_ == TManagerState::Running) {
        Weapon_->Send({evPause});
    }
    // The weapon lives for this one statement: it is created, ticked once and destroyed, without
    // evStart or a scorer.
    weaponClass.Create(*this, attack)->Tick();
    // Checked afresh, since the attack may have overflowed the board, and then the piece in play
    // must not resume.
    if (State_ == TManagerState::Running) {
        Weapon_->Send({evResume});
    }
}

void TManager::StartSearch() {
    if (Weapon_) {
        Weapon_->StartSearch();
    }
}

void TManager::Pause() {
    // The passing states are settled first, so that the pause is taken from Running or Waiting. A
    // finished weapon, for instance, is retired and the pause then saves Waiting.
    if (State_ == TManagerState::NeedWeapon) {
        NextWeapon();
    } else if (State_ == TManagerState::WeaponFinished) {
        RetireWeapon();
    }
    if (State_ == TManagerState::Running) {
        Weapon_->Send({evPause});
    }
    if (State_ == TManagerState::Running || State_ == TManagerState::Waiting) {
        PausedFrom_ = std::exchange(State_, TManagerState::Paused);
    }
}

// The state comes back first, since the weapon may find that its piece has no room left.
void TManager::Resume() {
    if (State_ != TManagerState::Paused) {
        return;
    }
    State_ = PausedFrom_;
    if (State_ == TManagerState::Running) {
        Weapon_->Send({evResume});
    }
}

void TManager::NextWeapon() {
    const std::optional<TAttack> attack = Pool_.TakeNext();
    // With nothing to take, the state stays NeedWeapon and the next tick asks again.
    if (!attack) {
        return;
    }
    Weapon_ = Pool_.GetWeaponClass(attack->WeaponId)->Create(*this, *attack);
    if (Arena_.View().Visible()) {
        Weapon_->SetVisible(true);
    }
    Weapon_->Send({evAttachScorer, Scorer_});
    // Set before evStart, because Start may report an overflow or a finish, which a later
    // assignment would overwrite.
    State_ = TManagerState::Running;
    Weapon_->Send({evStart});
}

void TManager::RetireWeapon() {
    FreeWeapon();
    State_ = TManagerState::Waiting;
}

void TManager::FreeWeapon() {
    // The search is stopped while the weapon it steers still exists.
    if (Engine_) {
        Engine_->StopSearch();
    }
    Weapon_.reset();
}

void TManager::Wait() {
    // The count survives a pause, so a break interrupted after 4 ticks goes on with the fifth.
    if (++WaitTicks_ >= kTicksBetweenWeapons) {
        WaitTicks_ = 0;
        State_ = TManagerState::NeedWeapon;
    }
}

void TManager::LoseLife() {
    FreeWeapon();
    // With 3 lives, the first two losses restart the board and the third ends the game.
    if (++LivesLost_ < Lives_) {
        Restart();
        return;
    }
    // Idle is set before the owner is told, so a handler that looks at the state finds the game
    // over.
    State_ = TManagerState::Idle;
    Arena_.View().RedrawChanges();
    Owner().Send({evPlayerLost});
}

// The flush comes before the clearing, whose points and silenced fuses must still be announced.
void TManager::Restart() {
    State_ = TManagerState::NeedWeapon;
    Frame_.SetUpsideDown(false);
    Frame_.SetDrawMode(media::TDrawMode::Plain);
    Arena_.Effects().Flush();
    Arena_.Clear();
    PickFirstType();
    // The loss is already counted: the first of 3 lives announces 2 left.
    Arena_.Effects().LifeLost(LivesLeft());
}

}  // namespace core
