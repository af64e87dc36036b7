#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "transport/api/transport_api.h"

// The windows that the network battle needs. netbattle/dialogs implements them.
namespace netbattle {

// Boxes in the waiting room.
constexpr int kMaxRemotePlayers = transport::kMaxPlayers - 1;

struct TSessionAnswer {
    enum class TAction { Cancel, Back, Create, Join };

    TAction Action = TAction::Cancel;
    int Index = 0;  // of the session to join

    // Of the session to create.
    std::string Name;
    int MaxPlayers = transport::kMaxPlayers;
    int Rounds = 3;
};

// Each question is modal. The wizard lives until the connection stands or has failed.
class DConnectionWizard {
public:
    virtual ~DConnectionWizard() = default;

    // The index chosen, or nothing.
    virtual std::optional<int> ChooseProvider(const std::vector<std::string>& providers) = 0;

    virtual TSessionAnswer ChooseSession(const std::vector<std::string>& sessions,
                                         const std::string& userName) = 0;

    // True once the user has typed the expected password.
    virtual bool AskBattlePassword(const std::string& expected) = 0;
};

struct TWaitingRoomSetup {
    std::string SessionName;
    bool IsHost = false;  // only the host can start the battle
    std::function<void(const std::string& text)> OnChatChanged;
};

// Shown for as long as it lives.
class DWaitingRoom {
public:
    enum class TResult { None, Start, Cancel };

    virtual ~DWaitingRoom() = default;

    virtual void AddPlayerBox(transport::TPlayerId key, const std::string& name) = 0;
    virtual void RemovePlayerBox(transport::TPlayerId key) = 0;
    virtual void ShowChat(transport::TPlayerId key, const std::string& text) = 0;

    // The player chosen as the first target.
    virtual std::optional<transport::TPlayerId> SelectedKey() const = 0;

    virtual std::string ChatText() const = 0;

    // What the user has pressed since the last call.
    virtual TResult TakeResult() = 0;
};

// Shown for as long as it lives.
class DPleaseWait {
public:
    virtual ~DPleaseWait() = default;

    virtual void SetInfo(const std::string& text) = 0;
    virtual bool Dismissed() const = 0;
};

// The main window is disabled while this lives, and on a palette screen also hidden.
class DMainWindowLock {
public:
    virtual ~DMainWindowLock() = default;
};

class DBattleDialogs {
public:
    virtual ~DBattleDialogs() = default;

    virtual std::unique_ptr<DMainWindowLock> LockMainWindow() = 0;
    virtual std::unique_ptr<DConnectionWizard> CreateWizard() = 0;
    virtual std::unique_ptr<DWaitingRoom> OpenWaitingRoom(TWaitingRoomSetup setup) = 0;
    virtual std::unique_ptr<DPleaseWait> OpenPleaseWait() = 0;

    // Brings the program's windows back when they are minimised.
    virtual void RestoreApplication() = 0;
};

}  // namespace netbattle
