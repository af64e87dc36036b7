#pragma once

#include <memory>

#include "platform/desktop/application.h"
#include "shell/commands/dialog_commands.h"
#include "shell/commands/game_commands.h"
#include "shell/commands/settings_commands.h"
#include "shell/scores/score_dialogs.h"
#include "shell/scores/score_files.h"
#include "shell/startup/error_handler.h"
#include "shell/startup/network_battle.h"
#include "shell/window/game_form.h"

namespace shell {

class TAboutDlg;
class TAboutForm;
struct TProgram;

// The second half of the start-up, once a player is logged in: it builds the form, the game and the
// commands, and connects them. Making one raises EInitializationError when there is no style.
class TMainWindow {
public:
    explicit TMainWindow(TProgram& program);
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;
    ~TMainWindow();

    void Show();

    TGameForm& Form() { return Form_; }

private:
    void CreateGame();
    void ConnectForm();
    void ConnectMenu();
    TGlobalErrorHandler::TActions ErrorActions();

    // Runs a command that may find itself without a style, which ends the program.
    void Restyle(const std::function<void()>& command);

    void ShowAbout();
    bool CloseQuery();
    void DisplayChanged();

    TProgram& Program_;
    TGameForm Form_;
    TGameCommands Games_;
    TSettingsCommands Settings_;
    TShellDialogContext DialogContext_;
    TDialogCommands Dialogs_{Program_, Form_, Settings_, DialogContext_};
    TScoreDialogs ScoreDialogs_{Form_, DialogContext_};
    TScoreFiles ScoreFiles_;
    TNetworkBattle Network_;
    TGlobalErrorHandler ErrorHandler_;
    platform::TApplication::TExceptionHook FormerHook_;
    std::unique_ptr<TAboutDlg> AboutDlg_;
    std::unique_ptr<TAboutForm> CreditsForm_;
    bool DisplayChanged_ = false;
};

}  // namespace shell
