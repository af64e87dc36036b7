/*
 * Handles what all weapons share: holding resources for their lifetime, turning events into state
 * changes and virtual calls, and reporting the end to the manager. HandleEvent sets the state
 * before it calls Start, Pause or Resume, so an override may replace it.
 */
#include "core/weapons/weapon.h"

#include <utility>

#include "core/weapons/manager.h"

namespace core {

// The WeaponId must be a known one, as the lookup result is dereferenced unchecked.
TWeapon::TWeapon(TManager& manager, const TAttack& attack)
    : Manager_(manager), Class_(*GetWeaponClass(attack.WeaponId)), Attack_(attack) {
    // Parents are included: a Rotate weapon holds wiRotate and the id of kDefaultClass. The
    // destructor walks the same chain to balance each Acquire.
    for (const TWeaponClass* kind = &Class_; kind != nullptr; kind = kind->Parent) {
        Manager_.Resources().ResourceManager.Acquire(kind->WeaponId);
    }
}

TWeapon::~TWeapon() {
    for (const TWeaponClass* kind = &Class_; kind != nullptr; kind = kind->Parent) {
        Manager_.Resources().ResourceManager.Release(kind->WeaponId);
    }
}

bool TWeapon::HandleEvent(THandlerEvent& event) {
    switch (event.Id) {
        case evStart:
            // A repeated evStart is accepted but does nothing.
            if (State_ == TWeaponState::New) {
                State_ = TWeaponState::Started;
                Start();
            }
            return true;
        case evFinish:
            Finish();
            return true;
        case evPause:
            SavedState_ = std::exchange(State_, TWeaponState::Paused);
            Pause();
            return true;
        case evResume:
            if (State_ == TWeaponState::Paused) {
                State_ = SavedState_;
                Resume();
            }
            return true;
        case evAttachScorer:
            Scorer_ = event.Handler();
            return true;
        default:
            return false;
    }
}

void TWeapon::Finish() {
    State_ = TWeaponState::Finished;
    Manager_.WeaponFinished();
}

void TWeapon::Overflow() {
    State_ = TWeaponState::Overflow;
    Manager_.Overflow();
}

void TWeapon::SendToScorer(THandlerEvent event) {
    if (Scorer_ != nullptr) {
        Scorer_->HandleEvent(event);
    }
}

TArena& TWeapon::Arena() const {
    return Manager_.Arena();
}

}  // namespace core
