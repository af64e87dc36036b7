/*
 * Plays the local side of a game: cleared rows turn into weapons for the current target, and
 * incoming attacks meet the player's defenses before they reach the board. HandleEvent does its
 * own work first and then hands the event to the base class, except for the acid key. The weapon
 * queues are filled at evStart, drawn on by WeaponReady and emptied by Reset. In a network battle,
 * the player's data and death are also announced through the network.
 */
#include "core/players/local_player.h"

#include <algorithm>
#include <utility>

#include "core/game/game.h"
#include "core/game/network_game.h"
#include "core/players/remote_player.h"
#include "core/settings/current_config.h"
#include "core/weapons/weapon_config.h"

namespace core {
namespace {

// The rows in all that promote a Rookie, a Normal and an Expert player.
constexpr std::array kSkillSteps{65, 80, 95};

void SetTargeted(TGravokPlayer* player, bool targeted) {
    if (player != nullptr && player->AsRemote() != nullptr) {
        player->AsRemote()->SetTargeted(targeted);
    }
}

}  // namespace

TGravokLocalPlayer::TGravokLocalPlayer(TGame& game, int32_t number, TPanelSide panel,
                                       const TPlayerContext& context)
    : TGravokPlayer(game, number, panel, TFrameKind::Local, context) {
    Frame().Send({evAttachScorer, &Scorer_});
}

bool TGravokLocalPlayer::HandleEvent(THandlerEvent& event) {
    switch (event.Id) {
        case evAttack:
            // Works on the event's own attack, so the board receives it as the defense has left
            // it.
            DefendAttack(event.Attack());
            break;
        case evPlayerLost:
            // Sent before the base class tells the game, which may end on it: sending also records
            // the DeathTick that the results read.
            if (DNetworkGame* network = Game().ActiveNetwork()) {
                network->SendDeathMessage();
            }
            break;
        case evAcidKey:
            UseAcidDefense();
            return true;
        case evStart:
            FillWeaponQueues();
            AnnounceStart();
            break;
        default:
            break;
    }
    return TGravokPlayer::HandleEvent(event);
}

// Meant: in the local modes, the money earned in a game lasts only for that game.
void TGravokLocalPlayer::Reset() {
    TGravokPlayer::Reset();
    WeaponQueues_ = {};
    OwnConfig_ = CreateAllWeaponsConfig();
    Scorer_.Reset();
}

TGeneralConfigInfo& TGravokLocalPlayer::Settings() const {
    return Context().Config->General;
}

TConfig2& TGravokLocalPlayer::GetConfig() const {
    return Game().Rules().Arsenal == TArsenal::Profile ? *Context().Config : *OwnConfig_;
}

void TGravokLocalPlayer::SetTarget(TGravokPlayer* target) {
    // Targets hear of a change only during play. One chosen earlier is just stored, and
    // AnnounceStart tells it at the start.
    if (target != Target_ && Game().State() == gsPlaying) {
        SetTargeted(Target_, false);
        SetTargeted(target, true);
    }
    Target_ = target;
}

int TGravokLocalPlayer::StrongestTarget() const {
    return BestTarget(std::greater{});
}

int TGravokLocalPlayer::WeakestTarget() const {
    return BestTarget(std::less{});
}

int TGravokLocalPlayer::BestTarget(const std::function<bool(int, int)>& beats) const {
    // Starting from the current target lets it win ties, as both comparisons are strict. With the
    // target at 300 and others at 300 and 280, the strongest is still the target and the weakest
    // is the one at 280.
    const TGravokPlayer* best = Target_;
    for (int index = 1; index <= Game().PlayerCount(); ++index) {
        const TGravokRemotePlayer* remote = Game().GetPlayer(index).AsRemote();
        if (remote != nullptr && (best == nullptr || beats(remote->Strength(), best->Strength()))) {
            best = remote;
        }
    }
    return best != nullptr ? Game().IndexOfPlayer(*best) : -1;
}

void TGravokLocalPlayer::SetControl(TControlKind kind) {
    if (kind == TControlKind::Solver) {
        // Leaving the solver only suspends it, so an existing engine is resumed here rather than
        // created again.
        Frame().Send({Frame().Manager().Engine() != nullptr ? evSolverResume : evSolverCreate});
    } else if (ControlKind_ == TControlKind::Solver) {
        Frame().Send({evSolverSuspend});
    }
    ControlKind_ = kind;
}

void TGravokLocalPlayer::PublishData(bool joinable) {
    if (DNetworkGame* network = Game().ActiveNetwork()) {
        network->PublishData({.Name = Context().Config.Player().Name,
                              .Skill = Game().Skill(),
                              .Rounds = Frame().Manager().Lives(),
                              .RandomSeed = Frame().Generator().Seed(),
                              .Joinable = joinable,
                              .Admitted = Admitted_});
    }
}

void TGravokLocalPlayer::SetAdmitted(bool admitted) {
    // Setting the same value again publishes nothing. The data goes out as joinable, so a change
    // belongs before AnnounceStart, which publishes the opposite.
    if (std::exchange(Admitted_, admitted) != admitted) {
        PublishData(true);
    }
}

// Meant: one level at most for each removal, even when a clear passes two thresholds at once.
void TGravokLocalPlayer::RowsCounted(int32_t totalRows) {
    const auto skill = static_cast<size_t>(Game().Skill());
    // The skill indexes its own threshold: skill 0 moves to 1 at 65 rows, skill 1 to 2 at 80. A
    // skill past the table is not promoted.
    if (Game().Rules().Promotes && skill < kSkillSteps.size() && totalRows >= kSkillSteps[skill]) {
        Game().SetSkill(static_cast<TSkill>(skill + 1));
    }
}

void TGravokLocalPlayer::ScoreChanged() {
    Game().PostEvent(media::dmScore, Number());
}

void TGravokLocalPlayer::WeaponReady() {
    // Fires before retargeting, so this weapon goes to the present target and the next one to the
    // new target.
    FireWeapon();
    if (Game().Rules().Targeting == TTargeting::Chosen) {
        AutoRetarget();
    }
}

void TGravokLocalPlayer::FillWeaponQueues() {
    for (const auto& weapon : GetConfig().Weapons()) {
        // A weapon that needs 3 lines goes into queue 2; at() throws for a level outside the
        // array.
        WeaponQueues_.at(weapon->Class().LinesNeeded - 1).Add(weapon->WeaponId());
    }
}

void TGravokLocalPlayer::AnnounceStart() {
    PublishData(false);
    SetTargeted(Target_, true);
}

// The weapon whose turn it is among the best that the last rows pay for; null for none.
const TWeaponConfig* TGravokLocalPlayer::NextWeapon() {
    // After 2 rows, level 2 is tried first and level 1 only if that queue is empty. With 0 rows
    // the loop does not run.
    for (int level = std::min(Scorer_.LastRows(), kWeaponLevels); level >= 1; --level) {
        if (media::TCircularIntegerQueue& queue = WeaponQueues_[level - 1]; !queue.IsEmpty()) {
            return GetConfig().FindWeapon(static_cast<TWeaponId>(queue.Next()));
        }
    }
    return nullptr;
}

void TGravokLocalPlayer::FireWeapon() {
    // The target is checked first, so that without one no weapon loses its turn in the queue.
    if (const TWeaponConfig* weapon = Target_ != nullptr ? NextWeapon() : nullptr) {
        Target_->Send({evAttack, weapon->Use()});
        Game().PostEvent(media::dmWeaponSent, weapon->WeaponId(), Number());
    }
}

void TGravokLocalPlayer::DefendAttack(TAttack& attack) {
    const TWeaponClass* weaponClass = GetWeaponClass(attack.WeaponId);
    if (attack.WeaponId == wiDefault || weaponClass == nullptr) {
        return;
    }
    if (Game().Rules().Arsenal == TArsenal::Every) {
        if (!Settings().EnableDefenses) {
            return;
        }
        // Meant: a local game's earnings reach the purse only when an attack comes to be paid for.
        OwnConfig_->General.Player.AddMoney(Scorer_.IncrementalEarnings());
    }
    UseDefense(weaponClass->WeaponInfo.DefenseId, attack);
}

void TGravokLocalPlayer::UseDefense(TWeaponId defenseId, TAttack& attack) {
    TConfig2& config = GetConfig();
    if (TDefenseConfig* defense = config.FindDefense(defenseId)) {
        // The outcome is left in the attack, where UseAcidDefense reads Defended. Without a
        // matching defense the attack stays as it was.
        defense->Use(attack, config.General.Player.Money, Game().Rules().AutoBuyOnly);
    }
}

// A player who is out would pay for a drop that never falls.
void TGravokLocalPlayer::UseAcidDefense() {
    if (!Game().Rules().AcidDefense || LivesLeft() <= 0) {
        return;
    }
    TAttack drop{.WeaponId = wiAcid, .OneShot = true};
    UseDefense(wiAcid, drop);
    if (drop.Defended) {
        THandlerEvent event{evAttack, drop};
        // Calls the base class directly, so that the player's own drop skips DefendAttack and is
        // not defended against in turn.
        TGravokPlayer::HandleEvent(event);
    }
}

void TGravokLocalPlayer::AutoRetarget() {
    const int index = ChooseTarget(Settings().TargetingStrategy);
    if (index != -1) {
        // Players count from 1 with the local one first, remotes from 0: index 2 becomes remote 0.
        Game().SelectTarget(index - TGame::kFirstRemoteIndex);
    }
}

int TGravokLocalPlayer::ChooseTarget(TTargetingStrategy strategy) const {
    switch (strategy) {
        case TTargetingStrategy::Manual:
            return -1;
        case TTargetingStrategy::Random:
            return RandomTarget();
        case TTargetingStrategy::Strongest:
            return StrongestTarget();
        case TTargetingStrategy::Weakest:
            return WeakestTarget();
        default:
            return NextTarget();
    }
}

int TGravokLocalPlayer::NextTarget() const {
    const TGravokPlayer* self = this;
    return Game().NextPlayingRemote(Target_ != nullptr ? *Target_ : *self);
}

int TGravokLocalPlayer::RandomTarget() const {
    int index = NextTarget();
    if (index == -1) {
        return index;
    }
    // Walks on from the next player by the number drawn. With remotes 2, 3 and 4 playing, target 2
    // and a draw of 2, it goes 3, 4, 2.
    for (int steps = Context().Random.Random(Game().PlayerCount()); steps > 0; --steps) {
        const int next = Game().NextPlayingRemote(Game().GetPlayer(index));
        index = next != -1 ? next : index;
    }
    return index;
}

}  // namespace core
