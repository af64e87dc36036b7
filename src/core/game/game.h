#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/board/battle.h"
#include "core/board/board_context.h"
#include "core/events/handler.h"
#include "core/frame/war_frame.h"
#include "core/game/attack_ring.h"
#include "core/game/event_manager.h"
#include "core/game/game_context.h"
#include "core/game/game_errors.h"
#include "core/game/game_results.h"
#include "core/game/screen_panels.h"
#include "core/players/gravok_player.h"
#include "core/settings/game_mode.h"
#include "core/settings/skill.h"
#include "platform/clock.h"

namespace core {

class TCore;
class TCurrentConfig;
class TCurrentStyle;
class TGravokLocalPlayer;
class TStylist;
class TWeaponStorage;

enum class TGameState : uint8_t { gsReady = 2, gsPlaying, gsPaused, gsOver };
using enum TGameState;

// In milliseconds.
struct TPlayerTiming {
    int32_t HalfRoundTrip = 0;
    int32_t ClockOffset = 0;             // the peer's clock minus this one
    platform::TTickCount StartTick = 0;  // until the start: when the host sent its echo request
    platform::TTickCount DeathTick = 0;  // 0 while the player lives
};

// The game controller: it makes the players of a mode, starts, pauses and stops their boards, and
// ends the game by the mode's rules. Players are numbered from 1 in the order added. Everything
// happens on the main thread.
//
// A game may end inside a board's tick, so ending it destroys nothing and runs no dialog: the
// results follow from the message loop. Stop, SetMode and RecreateStylist do destroy, and must not
// be called from inside a tick.
class TGame final : public TPilexHandler, private TBattle {
public:
    static constexpr int kMaxPlayers = 11;
    static constexpr int kFirstRemoteIndex = 2;  // in a battle the local player is the first

    // The core and the shell outlive the game.
    TGame(TCore& core, const TShellServices& shell);
    ~TGame() override;

    TGameMode Mode() const { return Mode_; }
    const TModeRules& Rules() const { return ModeRules(Mode_); }
    TGameState State() const { return State_; }
    bool Observing() const { return Observing_; }
    bool UserAborted() const { return UserAborted_; }

    TSkill Skill() const { return Skill_; }
    void SetSkill(TSkill skill);

    // A mode that cannot be set up leaves the previous one. A network battle that fails raises
    // EGameError when the caller is to tell the user, and otherwise ESetModeCanceled.
    void SetMode(TGameMode mode);

    // Does nothing unless the game is ready and has players.
    void StartGame();
    void Pause();
    void Resume();
    void Stop();

    // Halts everything after an unexpected error.
    void Deactivate();

    // Takes evUserAbort, and evPlayerLost, evPlayerLeft and evPlayerQuit from its players.
    bool HandleEvent(THandlerEvent& event) override;

    // Raises EGameError for a player too many.
    TGravokPlayer& AddPlayer(TFrameKind kind, TPanelSide panel);
    void RemovePlayer(TGravokPlayer& player);
    int PlayerCount() const { return static_cast<int>(Seats_.size()); }
    TGravokPlayer& GetPlayer(int index) const { return *Seats_.at(index - 1).Player; }

    // -1 when it is not in the game.
    int IndexOfPlayer(const TGravokPlayer& player) const;

    // The left one of two; null in a mode without players.
    TGravokLocalPlayer* LocalPlayer() const;

    // The first remote player after this one, round the table, who still plays; -1 for none.
    int NextPlayingRemote(const TGravokPlayer& player) const;

    // Makes a remote player, counted from 0, the local player's target and shows it on the right.
    // One who is out is taken only while observing.
    void SelectTarget(int remoteIndex);

    TPlayerTiming GetPlayerTiming(int index) const { return Seats_.at(index - 1).Timing; }
    void SetPlayerTiming(int index, const TPlayerTiming& timing);

    // False for an attack that this game could not have made: its sender is not to be trusted.
    bool QueueAttack(const TAttack& attack);

    // Null outside a network battle.
    DNetworkGame* ActiveNetwork() const;
    void LeaveNetwork();

    TVisualFrame& Panel(TPanelSide side) { return Panels_[side]; }
    void AssignPanels();

    // After the window has entered or left the play screen; also hides or shows the mouse pointer.
    void PlacePanels();

    // After another style was selected. It stops the game.
    void RecreateStylist();
    void UpdateLabels();

    // The picture behind everything on the main window. It changes with RecreateStylist.
    const media::TSpeedBitmap& Background() const;
    std::shared_ptr<const media::TSpeedBitmap> SharedBackground() const;

    void ShowHighScores() { Results_.ShowHighScores(Mode_); }

    // To the effects dispatcher.
    void PostEvent(media::TDispatchId id, int32_t arg1 = 0, int32_t arg2 = 0,
                   int32_t arg3 = 0) const;

private:
    struct TSeat {
        std::unique_ptr<TGravokPlayer> Player;
        TPlayerTiming Timing{};
    };

    bool IsNetworkBattle() const override { return Rules().NetworkBoards; }
    void DrainAttacks() override;

    void ApplyMode(TGameMode mode);
    void RestoreMode();
    void CreatePlayers(const TModeRules& rules);
    TGravokLocalPlayer& AddLocalPlayer(TPanelSide panel);
    void RemoveAllPlayers();
    void FreeStyleResources();
    std::unique_ptr<TStylist> MakeStylist();
    void SendToPlayers(const THandlerEvent& event);
    void ArmPlayers();
    void StartPlayers();
    void SilenceEffects();
    void PlayerOut(TGravokPlayer& player);
    int PlayingRemotes() const;
    void Abort();
    void EndGame();
    void SetObserving(bool observing);

    const TCoreServices& Services_;
    TShellServices Shell_;
    TCurrentConfig& Config_;
    TCurrentStyle& Style_;
    TWeaponStorage& WeaponStorage_;
    TBoardContext BoardContext_;
    TPlayerContext PlayerContext_;
    TScreenPanels Panels_;
    TGameResults Results_;
    TEventManager EventManager_;
    TAttackRing AttackRing_;
    std::vector<TSeat> Seats_;
    int32_t LastPlayerNumber_ = 0;
    TGameMode Mode_ = gmEmpty;
    TGameState State_ = gsReady;
    TSkill Skill_ = TSkill::Normal;
    bool ChangingMode_ = false;
    bool UserAborted_ = false;
    bool Observing_ = false;
    std::unique_ptr<TStylist> Stylist_;  // last, because making it looks at all the rest
};

}  // namespace core
