#pragma once

#include <cstdint>
#include <memory>

#include "core/events/handler.h"
#include "core/weapons/weapon_class.h"

namespace core {

class TArena;
class TManager;

enum class TWeaponState {
    New,
    Started,
    Paused,
    Finished,
    Overflow,  // the board had no room for it
    Falling,
    Resting,  // stopped from below, but it can still be steered
    Frozen,   // being landed
};

// Whatever happens on a board between two landings. It holds its class's sounds while it lives.
class TWeapon : public TPilexHandler {
public:
    TWeapon(TManager& manager, const TAttack& attack);
    ~TWeapon() override;

    const TWeaponClass& Class() const { return Class_; }
    TWeaponState State() const { return State_; }

    bool HandleEvent(THandlerEvent& event) override;
    virtual void Tick() = 0;

    // Called while the board can be heard: after it is shown, and before it is hidden.
    virtual void SetVisible(bool /*visible*/) {}

    // Asks the solver to steer the piece in play, if there is one.
    virtual void StartSearch() {}

    void AddEnergy(int32_t value) { SendToScorer({evAddEnergy, value}); }
    void SubEnergy(int32_t value) { SendToScorer({evSubEnergy, value}); }
    void AddScore(int32_t value) { SendToScorer({evAddScore, value}); }
    void AddPoints(int32_t value) { SendToScorer({evAddPoints, value}); }

protected:
    virtual void Start() {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Finish();

    // Costs the player a life.
    void Overflow();

    void SendToScorer(THandlerEvent event);
    void SetState(TWeaponState state) { State_ = state; }

    TManager& Manager() const { return Manager_; }
    TArena& Arena() const;
    bool Defended() const { return Attack_.Defended; }
    int32_t Strength() const { return Attack_.Strength; }

private:
    TManager& Manager_;
    const TWeaponClass& Class_;
    TAttack Attack_;
    TWeaponState State_ = TWeaponState::New;
    TWeaponState SavedState_ = TWeaponState::New;
    TPilexHandler* Scorer_ = nullptr;
};

// The Create of a weapon class.
template <typename T>
std::unique_ptr<TWeapon> CreateWeapon(TManager& manager, const TAttack& attack) {
    return std::make_unique<T>(manager, attack);
}

}  // namespace core
