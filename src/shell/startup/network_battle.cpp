/*
 * Builds the network game with its dialogs and passes calls between it and the main window.
 * Reports go from the game to Dialogs_, with the session name added on the way. Requests for a
 * mode, a new game, a restored screen or the end go the other way, to Games_, Form_ and Program_.
 */
#include "shell/startup/network_battle.h"

#include <utility>

#include "platform/system/programs.h"
#include "shell/commands/game_commands.h"
#include "shell/startup/program.h"
#include "shell/window/game_form.h"

namespace shell {
namespace {

// The browser callback keeps a reference to program, which must therefore outlive the dialogs that
// hold this context.
netbattle::TBattleDialogContext DialogContext(TProgram& program, TGameForm& form) {
    return {.MainWindow = form,
            .MainLibrary = program.Core.CurrentStyle().MainLibrary(),
            .Display = program.Display,
            .Boxes = program.Boxes,
            .StartBrowser = [&program](const std::string& page) {
                return platform::StartProgram(program.ProgramFolder, "GF Web Browser.exe", {page});
            }};
}

}  // namespace

TNetworkBattle::TNetworkBattle(TProgram& program, TGameForm& form, TGameCommands& games)
    : Program_(program),
      Form_(form),
      Games_(games),
      ObservingForm_(form,
                     [&program](bool show) {
                         // The config is looked up when the callback runs, not when it is made, so
                         // the choice lands in the one that is current then.
                         program.Core.CurrentConfig()->SetTips(core::TTip::Observing, show);
                     }),
      Dialogs_(DialogContext(program, form), std::move(program.ConnectingToLobby)),
      GravokNetworkGame_({.Core = program.Core,
                          .Clock = program.Clock,
                          .Window = *this,
                          .Dialogs = Dialogs_,
                          .WebRequests = WebRequests_,
                          .Library = netbattle::LoadWirloLibrary(program.ProgramFolder),
                          .SessionPassword = program.Settings.SessionPassword,
                          .SiteRootUrl = program.Settings.SiteRootUrl,
                          .LobbyLaunched = program.LobbyLaunched}) {}

void TNetworkBattle::ShowNetworkReport(const core::TBattleReport& report) {
    Dialogs_.ShowNetworkReport(GravokNetworkGame_.SessionName(), report);
}

void TNetworkBattle::SetGameMode(core::TGameMode mode) {
    Games_.SetGameMode(mode);
}

void TNetworkBattle::NewGame() {
    Games_.NewGame();
}

void TNetworkBattle::RestoreScreen() {
    Form_.RestoreScreen();
}

void TNetworkBattle::Terminate() {
    Program_.Terminate();
}

}  // namespace shell
