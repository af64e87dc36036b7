/*
 * Declares the object that stands between the network game and the rest of the shell. The core
 * sees it as the observing tip and the report dialog, and the network game sees it as its window.
 */
#pragma once

#include "core/game/game_window.h"
#include "netbattle/dialogs/desktop_battle_dialogs.h"
#include "netbattle/dialogs/observing_form.h"
#include "netbattle/gravok_network_game.h"
#include "netbattle/lobby/web_requests.h"

namespace shell {

class TGameCommands;
class TGameForm;
struct TProgram;

// The network battle with its windows, connected to the main window.
class TNetworkBattle final : public core::DObservingTip,
                             public core::DReportDialog,
                             private netbattle::DBattleWindow {
public:
    TNetworkBattle(TProgram& program, TGameForm& form, TGameCommands& games);

    core::DNetworkGame& Game() { return GravokNetworkGame_; }

    void ShowObservingTip() override { ObservingForm_.ShowTip(); }
    void HideObservingTip() override { ObservingForm_.hide(); }
    void ShowNetworkReport(const core::TBattleReport& report) override;

private:
    // These four serve the network game, which gets this object as its Window. The base is
    // private, so other code cannot use the object that way.
    void SetGameMode(core::TGameMode mode) override;
    void NewGame() override;
    void RestoreScreen() override;
    void Terminate() override;

    TProgram& Program_;
    TGameForm& Form_;
    TGameCommands& Games_;
    netbattle::TObservingForm ObservingForm_;
    // Dialogs_ and WebRequests_ stand before the game because it is built from them; they are also
    // destroyed after it.
    netbattle::TDesktopBattleDialogs Dialogs_;
    netbattle::TWebRequests WebRequests_;
    netbattle::TGravokNetworkGame GravokNetworkGame_;
};

}  // namespace shell
