#pragma once

#include "core/board/board_effects.h"
#include "core/weapons/default_weapon.h"

namespace core {

// A weapon that is heard while its piece is in play on a shown board.
class TSoundingWeapon : public TDefaultWeapon {
public:
    TSoundingWeapon(TManager& manager, const TAttack& attack, TBoardSound sound)
        : TDefaultWeapon(manager, attack), Sound_(sound) {}

    void SetVisible(bool visible) override;

protected:
    void Pause() override;
    void Resume() override;
    void Finish() override;

private:
    void PlaySound();

    TBoardSound Sound_;
};

}  // namespace core
