#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/shared_library.h"
#include "transport/api/transport_api.h"

namespace tests {

// What a peer answers the library.
struct TPeerAnswers {
    transport::TGuid Provider = transport::kThisComputerProvider;
    std::string Password = "open sesame";
    transport::TSessionChoice Choice = transport::TSessionChoice::Join;
    int32_t SessionIndex = 0;
    std::string SessionName = "Ann's battle";
    int32_t MaxPlayers = transport::kMaxPlayers;
    std::function<bool(const transport::TLobbySettings&)> AcceptLobby;
    std::function<void()> WhileChoosing;
};

// What the library has told a peer.
struct TPeerLog {
    std::vector<std::string> Providers;
    std::vector<std::string> Sessions;
    std::vector<transport::TPlayerId> Created;
    std::vector<transport::TPlayerId> Destroyed;
    std::vector<transport::TPlayerId> DataChanged;
    std::vector<transport::TPlayerId> NameChanged;
    // By sender; its departure is entered as "<left>".
    std::map<transport::TPlayerId, std::vector<std::string>> Messages;
    int BecameHost = 0;
    int SessionLost = 0;
};

// Stands where the game does, on the library in a folder.
class TTestPeer final : transport::DUserInterface, transport::DEventAdvise {
public:
    explicit TTestPeer(const std::filesystem::path& folder, TPeerAnswers answers = {});
    TTestPeer(const TTestPeer&) = delete;
    TTestPeer& operator=(const TTestPeer&) = delete;
    ~TTestPeer() { Release(); }

    transport::DNetManager& Manager() const { return *Manager_; }
    void Release();

    // Opens, then creates the local player and publishes the data.
    bool Enter(const std::string& data = "");
    transport::TPlayerId Id() const { return Id_; }

    bool Send(const std::string& message, transport::TPlayerId to = transport::kEveryPlayer);
    std::string DataOf(transport::TPlayerId id) const;

    TPeerLog Log();

    // False when the condition has not come true within a minute.
    bool Await(const std::function<bool(TPeerLog&)>& condition);
    bool AwaitMessages(transport::TPlayerId from, size_t count);

    TPeerAnswers Answers;

    // Runs on the receive thread, after the message was logged.
    std::function<void(const std::string&)> OnMessage;

private:
    using TBool = transport::TBool;
    using TPlayerId = transport::TPlayerId;

    TBool ChooseProvider(int32_t count, const transport::TChoiceEntry* providers,
                         int32_t& index) override;
    transport::TSessionChoice ChooseSession(int32_t count, const transport::TChoiceEntry* sessions,
                                            int32_t& index) override;
    TBool ChooseSessionName(char* buffer) override;
    TBool AskPassword(char* buffer) override;
    int32_t ChooseMaxPlayers() override { return Answers.MaxPlayers; }
    TBool AcceptLobbySettings(const transport::TLobbySettings* settings) override;

    void PlayerCreated(TPlayerId id) override;
    void PlayerDestroyed(TPlayerId id) override;
    void BecameHost() override;
    void SessionLost() override;
    void PlayerDataChanged(TPlayerId id) override;
    void PlayerNameChanged(TPlayerId id) override;
    void DataReceived(TPlayerId from, TPlayerId to, const void* data, uint32_t size) override;

    void Note(const std::function<void()>& change);

    std::unique_ptr<platform::TSharedLibrary> Library_;
    transport::DNetManager* Manager_ = nullptr;
    TPlayerId Id_ = 0;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    TPeerLog Log_;
};

}  // namespace tests
