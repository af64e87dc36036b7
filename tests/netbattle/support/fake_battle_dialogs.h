#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "netbattle/battle_dialogs.h"

namespace tests {

// A user who is in no hurry: the test reads what is shown and presses the buttons.
class TFakeBattleDialogs final : public netbattle::DBattleDialogs {
public:
    struct TRoom {
        netbattle::TWaitingRoomSetup Setup;
        std::map<transport::TPlayerId, std::string> Names;
        std::map<transport::TPlayerId, std::string> Chats;
        std::optional<transport::TPlayerId> Selected;
        std::string ChatText;
        netbattle::DWaitingRoom::TResult Pressed = netbattle::DWaitingRoom::TResult::None;
    };

    struct TPleaseWait {
        std::string Info;
        bool Dismissed = false;
    };

    std::unique_ptr<netbattle::DMainWindowLock> LockMainWindow() override;
    std::unique_ptr<netbattle::DConnectionWizard> CreateWizard() override;
    std::unique_ptr<netbattle::DWaitingRoom> OpenWaitingRoom(
        netbattle::TWaitingRoomSetup setup) override;
    std::unique_ptr<netbattle::DPleaseWait> OpenPleaseWait() override;
    void RestoreApplication() override {}

    // For the session page, in turn. Without one the user joins the first session, or creates
    // "Arena" with `Rounds` when none is listed.
    std::deque<netbattle::TSessionAnswer> Answers;
    int Rounds = 1;
    std::string TypedPassword;

    // Each is there while its window is.
    std::optional<TRoom> Room;
    std::optional<TPleaseWait> PleaseWait;
    bool MainWindowLocked = false;
};

}  // namespace tests
