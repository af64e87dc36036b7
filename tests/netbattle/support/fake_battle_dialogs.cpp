#include "tests/netbattle/support/fake_battle_dialogs.h"

#include <utility>

namespace tests {
namespace {

using netbattle::TSessionAnswer;
using transport::TPlayerId;

struct TLock final : netbattle::DMainWindowLock {
    explicit TLock(bool& locked) : Locked(locked) { Locked = true; }
    ~TLock() override { Locked = false; }

    bool& Locked;
};

struct TWizard final : netbattle::DConnectionWizard {
    explicit TWizard(TFakeBattleDialogs& user) : User(user) {}

    std::optional<int> ChooseProvider(const std::vector<std::string>& providers) override {
        // The last one never leaves this computer.
        return static_cast<int>(providers.size()) - 1;
    }

    TSessionAnswer ChooseSession(const std::vector<std::string>& sessions,
                                 const std::string& /*userName*/) override {
        using enum TSessionAnswer::TAction;
        if (User.Answers.empty()) {
            return {
                .Action = sessions.empty() ? Create : Join, .Name = "Arena", .Rounds = User.Rounds};
        }
        TSessionAnswer answer = User.Answers.front();
        User.Answers.pop_front();
        return answer;
    }

    bool AskBattlePassword(const std::string& expected) override {
        return User.TypedPassword == expected;
    }

    TFakeBattleDialogs& User;
};

struct TRoomWindow final : netbattle::DWaitingRoom {
    explicit TRoomWindow(std::optional<TFakeBattleDialogs::TRoom>& room) : Room(room) {}
    ~TRoomWindow() override { Room.reset(); }

    void AddPlayerBox(TPlayerId key, const std::string& name) override { Room->Names[key] = name; }
    void RemovePlayerBox(TPlayerId key) override { Room->Names.erase(key); }
    void ShowChat(TPlayerId key, const std::string& text) override { Room->Chats[key] = text; }
    std::optional<TPlayerId> SelectedKey() const override { return Room->Selected; }
    std::string ChatText() const override { return Room->ChatText; }
    TResult TakeResult() override { return std::exchange(Room->Pressed, TResult::None); }

    std::optional<TFakeBattleDialogs::TRoom>& Room;
};

struct TPleaseWaitWindow final : netbattle::DPleaseWait {
    explicit TPleaseWaitWindow(std::optional<TFakeBattleDialogs::TPleaseWait>& form) : Form(form) {}
    ~TPleaseWaitWindow() override { Form.reset(); }

    void SetInfo(const std::string& text) override { Form->Info = text; }
    bool Dismissed() const override { return Form->Dismissed; }

    std::optional<TFakeBattleDialogs::TPleaseWait>& Form;
};

}  // namespace

std::unique_ptr<netbattle::DMainWindowLock> TFakeBattleDialogs::LockMainWindow() {
    return std::make_unique<TLock>(MainWindowLocked);
}

std::unique_ptr<netbattle::DConnectionWizard> TFakeBattleDialogs::CreateWizard() {
    return std::make_unique<TWizard>(*this);
}

std::unique_ptr<netbattle::DWaitingRoom> TFakeBattleDialogs::OpenWaitingRoom(
    netbattle::TWaitingRoomSetup setup) {
    Room = TRoom{.Setup = std::move(setup)};
    return std::make_unique<TRoomWindow>(Room);
}

std::unique_ptr<netbattle::DPleaseWait> TFakeBattleDialogs::OpenPleaseWait() {
    PleaseWait = TPleaseWait{};
    return std::make_unique<TPleaseWaitWindow>(PleaseWait);
}

}  // namespace tests
