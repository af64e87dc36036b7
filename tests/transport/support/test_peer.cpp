#include "tests/transport/support/test_peer.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

#include "platform/errors.h"

namespace tests {
namespace {

using namespace transport;

std::vector<std::string> NamesOf(std::span<const TChoiceEntry> entries) {
    std::vector<std::string> names;
    for (const TChoiceEntry& entry : entries) {
        names.emplace_back(entry.Name);
    }
    return names;
}

// Like a careless game, leaves out the terminator of a text that fills the buffer.
TBool Answer(const std::string& text, char* buffer, size_t size) {
    std::copy_n(text.c_str(), std::min(text.size() + 1, size), buffer);
    return true;
}

}  // namespace

TTestPeer::TTestPeer(const std::filesystem::path& folder, TPeerAnswers answers)
    : Answers(std::move(answers)), Library_(platform::TSharedLibrary::Load(folder, kLibraryName)) {
    if (!Library_) {
        throw platform::EFileError("Cannot load the transport library");
    }
    Library_->Find<TGetNetManager>(kGetNetManagerName)(this, this, &Manager_);
}

void TTestPeer::Release() {
    if (Manager_ != nullptr) {
        Manager_->Release();
    }
    Manager_ = nullptr;
    Library_.reset();
}

bool TTestPeer::Enter(const std::string& data) {
    return Manager_->Open(&GameAppGuid) && Manager_->CreatePlayer(Id_) &&
           Manager_->SetPlayerData(Id_, data.data(), data.size());
}

bool TTestPeer::Send(const std::string& message, TPlayerId to) {
    return Manager_->Send(Id_, to, message.data(), message.size(), false, false);
}

std::string TTestPeer::DataOf(TPlayerId id) const {
    std::string data(kMaxPlayerDataSize, '\0');
    uint32_t size = data.size();
    return Manager_->GetPlayerData(id, data.data(), size) ? data.substr(0, size) : "<none>";
}

TPeerLog TTestPeer::Log() {
    const std::scoped_lock lock(Mutex_);
    return Log_;
}

bool TTestPeer::Await(const std::function<bool(TPeerLog&)>& condition) {
    std::unique_lock lock(Mutex_);
    return Changed_.wait_for(lock, std::chrono::minutes(1), [&] { return condition(Log_); });
}

bool TTestPeer::AwaitMessages(TPlayerId from, size_t count) {
    return Await([&](TPeerLog& log) { return log.Messages[from].size() >= count; });
}

TBool TTestPeer::ChooseProvider(int32_t count, const TChoiceEntry* providers, int32_t& index) {
    const std::span entries(providers, count);
    Note([&] { Log_.Providers = NamesOf(entries); });
    index = std::ranges::find(entries, Answers.Provider, &TChoiceEntry::Guid) - entries.begin();
    return true;
}

TSessionChoice TTestPeer::ChooseSession(int32_t count, const TChoiceEntry* sessions,
                                        int32_t& index) {
    Note([&] { Log_.Sessions = NamesOf(std::span(sessions, count)); });
    if (Answers.WhileChoosing) {
        Answers.WhileChoosing();
    }
    index = Answers.SessionIndex;
    return Answers.Choice;
}

TBool TTestPeer::ChooseSessionName(char* buffer) {
    return Answer(Answers.SessionName, buffer, kSessionNameBufferSize);
}

TBool TTestPeer::AskPassword(char* buffer) {
    return Answer(Answers.Password, buffer, kPasswordBufferSize);
}

TBool TTestPeer::AcceptLobbySettings(const TLobbySettings* settings) {
    return Answers.AcceptLobby && Answers.AcceptLobby(*settings);
}

void TTestPeer::PlayerCreated(TPlayerId id) {
    Note([&] { Log_.Created.push_back(id); });
}

void TTestPeer::PlayerDestroyed(TPlayerId id) {
    Note([&] {
        Log_.Destroyed.push_back(id);
        Log_.Messages[id].emplace_back("<left>");
    });
}

void TTestPeer::BecameHost() {
    Note([&] { ++Log_.BecameHost; });
}

void TTestPeer::SessionLost() {
    Note([&] { ++Log_.SessionLost; });
}

void TTestPeer::PlayerDataChanged(TPlayerId id) {
    Note([&] { Log_.DataChanged.push_back(id); });
}

void TTestPeer::PlayerNameChanged(TPlayerId id) {
    Note([&] { Log_.NameChanged.push_back(id); });
}

void TTestPeer::DataReceived(TPlayerId from, TPlayerId, const void* data, uint32_t size) {
    const std::string message(static_cast<const char*>(data), size);
    Note([&] { Log_.Messages[from].push_back(message); });
    if (OnMessage) {
        OnMessage(message);
    }
}

void TTestPeer::Note(const std::function<void()>& change) {
    const std::scoped_lock lock(Mutex_);
    change();
    Changed_.notify_all();
}

}  // namespace tests
