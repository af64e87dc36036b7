#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/players/gravok_player.h"
#include "core/players/scorer.h"
#include "core/settings/config.h"
#include "media/containers/integer_queue.h"

namespace core {

enum class TControlKind { Single, HandToHand, Solver = 3 };

// Plays on this machine: scores, fires weapons at a target, and defends against those that come.
class TGravokLocalPlayer final : public TGravokPlayer, private DScoreListener {
public:
    TGravokLocalPlayer(TGame& game, int32_t number, TPanelSide panel,
                       const TPlayerContext& context);

    bool HandleEvent(THandlerEvent& event) override;
    void Reset() override;
    TGravokLocalPlayer* AsLocal() override { return this; }

    TScorer& Scorer() { return Scorer_; }
    const TScorer& Scorer() const { return Scorer_; }

    // The user's settings in a network battle. In the local modes, the player's own: they start
    // each game with every weapon and defense.
    TConfig2& GetConfig() const;
    void SetConfig(std::unique_ptr<TConfig2> config) { OwnConfig_ = std::move(config); }

    // Null for none.
    TGravokPlayer* Target() const { return Target_; }
    void SetTarget(TGravokPlayer* target);

    // The game's index of the remote player, or of the target when none beats it; -1 for nobody.
    int StrongestTarget() const;
    int WeakestTarget() const;

    TControlKind ControlKind() const { return ControlKind_; }
    void SetControl(TControlKind kind);
    bool KeysOff() const { return ControlKind_ == TControlKind::Solver; }

    void PublishData(bool joinable);
    bool Admitted() const { return Admitted_; }
    void SetAdmitted(bool admitted);

private:
    static constexpr int kWeaponLevels = 3;

    // The logged-in user's, whatever the mode.
    TGeneralConfigInfo& Settings() const;

    void RowsCounted(int32_t totalRows) override;
    void ScoreChanged() override;
    void WeaponReady() override;

    void FillWeaponQueues();
    void AnnounceStart();
    const TWeaponConfig* NextWeapon();
    void FireWeapon();
    void DefendAttack(TAttack& attack);
    void UseDefense(TWeaponId defenseId, TAttack& attack);
    void UseAcidDefense();
    void AutoRetarget();
    int ChooseTarget(TTargetingStrategy strategy) const;
    int NextTarget() const;
    int RandomTarget() const;
    int BestTarget(const std::function<bool(int, int)>& beats) const;

    // The ids of the player's weapons, by the rows that fire them.
    std::array<media::TCircularIntegerQueue, kWeaponLevels> WeaponQueues_;
    std::unique_ptr<TConfig2> OwnConfig_ = CreateAllWeaponsConfig();
    TScorer Scorer_{*this};
    TControlKind ControlKind_ = TControlKind::Single;
    bool Admitted_ = false;
    TGravokPlayer* Target_ = nullptr;
};

}  // namespace core
