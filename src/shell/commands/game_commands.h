#pragma once

#include "core/settings/game_mode.h"
#include "platform/keyboard.h"

namespace core {
class TCore;
class TGame;
}  // namespace core

namespace shell {

class TGameForm;

// Choosing, starting, pausing and aborting a game, by menu or by key.
class TGameCommands {
public:
    TGameCommands(core::TCore& core, TGameForm& form) : Core_(core), Form_(form) {}

    // A mode that cannot be entered leaves the previous one.
    void SetGameMode(core::TGameMode mode);

    // Starts a game of the current mode on the play screen. A network battle calls it once its
    // session is organised.
    void NewGame();

    // Starts a local game, or begins to organise a network battle. False when it failed.
    bool Play(core::TGameMode mode);

    // Plays, and makes the mode the player's default.
    void ChooseMode(core::TGameMode mode);

    void TogglePause();

    // The release of a key in the main window.
    void GameKey(platform::TVirtualKey key);

    // The main window is no longer the active one.
    void Deactivate();

private:
    core::TGame& Game() const;
    void StartNewGame();
    void ChooseFirstGame();
    void TargetingKey(platform::TVirtualKey key);

    core::TCore& Core_;
    TGameForm& Form_;
};

}  // namespace shell
