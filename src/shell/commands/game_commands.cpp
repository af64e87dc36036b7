#include "shell/commands/game_commands.h"

#include <optional>

#include "core/game/core.h"
#include "core/players/local_player.h"
#include "shell/dialogs/first_game_form.h"
#include "shell/window/game_form.h"

namespace shell {
namespace {

using core::TGameMode;
using core::TTargetingStrategy;
using platform::FunctionKey;
using platform::TVirtualKey;

constexpr TVirtualKey kNewGameKey = FunctionKey(2);
constexpr TVirtualKey kPauseKey = FunctionKey(3);
constexpr TVirtualKey kStrongestKey = FunctionKey(11);
constexpr TVirtualKey kWeakestKey = FunctionKey(12);

// The game numbers its players from 1, and the local one comes first.
constexpr int kFirstRemotePlayer = 2;

// The remote player, counted from 0, whom a function key stands for.
std::optional<int> TargetOfKey(TVirtualKey key, const core::TGravokLocalPlayer& player) {
    if (key >= FunctionKey(1) && key < kStrongestKey) {
        return key - FunctionKey(1);
    }
    if (key == kStrongestKey || key == kWeakestKey) {
        return (key == kStrongestKey ? player.StrongestTarget() : player.WeakestTarget()) -
               kFirstRemotePlayer;
    }
    return std::nullopt;
}

}  // namespace

core::TGame& TGameCommands::Game() const {
    return Core_.Game();
}

void TGameCommands::SetGameMode(TGameMode mode) {
    try {
        Game().SetMode(mode);
    } catch (const core::EGameError&) {
        if (core::ModeRules(mode).Network) {
            Core_.Services().Messages.Show(platform::TMessageKind::Information,
                                           "Network Battle not available. Try again.");
        }
    } catch (const platform::EError&) {
        // The user cancelled, or has been told why.
    }
    Form_.Repaint();
}

void TGameCommands::NewGame() {
    StartNewGame();
    Form_.ShowPlayScreen();
}

bool TGameCommands::Play(TGameMode mode) {
    if (core::ModeRules(mode).Network) {
        Game().Stop();
        Form_.Repaint();
    }
    SetGameMode(mode);
    if (Game().Mode() != mode) {
        return false;
    }
    if (core::ModeRules(mode).Local) {
        NewGame();
    }
    return true;
}

void TGameCommands::ChooseMode(TGameMode mode) {
    if (Play(mode)) {
        Form_.Menu().SetNewXMode(mode);
    }
    Core_.CurrentConfig()->General.DefaultMode = Game().Mode();
}

void TGameCommands::TogglePause() {
    if (Game().State() == core::gsPlaying) {
        Game().Pause();
        Form_.ShowPauseBox();
    } else {
        Game().Resume();
    }
    Form_.ShowGameState();
}

void TGameCommands::GameKey(TVirtualKey key) {
    const core::TGameState state = Game().State();
    if (state != core::gsPlaying && state != core::gsPaused) {
        if (key == kNewGameKey && Form_.Menu().NewXMode() == core::gmEmpty) {
            ChooseFirstGame();
        }
    } else if (key == platform::vkEscape) {
        Game().Send({core::evUserAbort});
    } else if (Game().Rules().Network) {
        TargetingKey(key);
    } else if (key == kNewGameKey) {
        StartNewGame();
    } else if (key == kPauseKey) {
        TogglePause();
    }
}

void TGameCommands::Deactivate() {
    if (Game().State() != core::gsPlaying) {
        return;
    }
    if (Game().Rules().Network) {
        Form_.RestoreIfMinimised();
    } else {
        Game().Pause();
        Form_.ShowGameState();
    }
}

void TGameCommands::StartNewGame() {
    if (Game().State() != core::gsReady) {
        Game().Stop();
    }
    Game().StartGame();
    Form_.Repaint();
}

void TGameCommands::ChooseFirstGame() {
    TFirstGameForm chooser(&Form_);
    if (chooser.exec() != QDialog::Accepted) {
        return;
    }
    if (chooser.SetAsDefault()) {
        ChooseMode(chooser.GetChosenMode());
    } else {
        Play(chooser.GetChosenMode());
    }
}

// The digits stand for the automatic strategies, in the order of their numbers.
void TGameCommands::TargetingKey(TVirtualKey key) {
    TTargetingStrategy& strategy = Core_.CurrentConfig()->General.TargetingStrategy;
    if (key >= '1' && key <= '4') {
        strategy = static_cast<TTargetingStrategy>(key - '0');
    } else if (const std::optional<int> target = TargetOfKey(key, *Game().LocalPlayer())) {
        strategy = TTargetingStrategy::Manual;
        Game().SelectTarget(*target);
    }
}

}  // namespace shell
