/*
 * Keeps one board sound in step with the weapon as it is shown, hidden, paused, resumed or
 * finished.
 */
#include "core/weapons/kinds/sounding_weapon.h"

namespace core {

void TSoundingWeapon::SetVisible(bool visible) {
    if (visible) {
        PlaySound();
    } else {
        Arena().Effects().StopSound(Sound_);
    }
}

void TSoundingWeapon::Pause() {
    TDefaultWeapon::Pause();
    Arena().Effects().StopSound(Sound_);
}

void TSoundingWeapon::Resume() {
    // The base goes first, as resuming may change the state that PlaySound checks.
    TDefaultWeapon::Resume();
    PlaySound();
}

void TSoundingWeapon::Finish() {
    Arena().Effects().StopSound(Sound_);
    TDefaultWeapon::Finish();
}

void TSoundingWeapon::PlaySound() {
    // New counts too: TManager shows a weapon before starting it.
    if (State() == TWeaponState::New || IsFalling() || IsResting()) {
        Arena().Effects().PlaySound(Sound_);
    }
}

}  // namespace core
