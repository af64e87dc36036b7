#pragma once

#include <string>

#include "core/game/core.h"
#include "core/settings/game_mode.h"
#include "netbattle/battle_dialogs.h"
#include "netbattle/lobby/lobby_reports.h"
#include "netbattle/session/net_lib.h"
#include "platform/clock.h"

namespace netbattle {

// What the network battle asks of the main window.
class DBattleWindow {
public:
    virtual ~DBattleWindow() = default;

    virtual void SetGameMode(core::TGameMode mode) = 0;

    // Enters the play screen and starts a game of the current mode.
    virtual void NewGame() = 0;

    // Leaves the play screen.
    virtual void RestoreScreen() = 0;

    // Ends the program without a question.
    virtual void Terminate() = 0;
};

// What the network battle needs of the program around it. All of it must outlive the battle.
struct TBattleServices {
    core::TCore& Core;
    const platform::TClock& Clock;
    DBattleWindow& Window;
    DBattleDialogs& Dialogs;
    DWebRequests& WebRequests;
    TNetLib Library;
    std::string SessionPassword;
    std::string SiteRootUrl;  // the lobby site, the only one that hears of a battle
    bool LobbyLaunched = false;
};

}  // namespace netbattle
