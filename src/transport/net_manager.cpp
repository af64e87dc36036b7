/*
 * Runs the game's manager on top of one connection at a time. Open gets the connection from
 * TConnector, reports the players already there and starts the receive thread, which hands session
 * events to Dispatch; player operations reach the session through UseSession. ConnectionMutex_
 * guards only the pointer to the connection, while PlayerCallbackMutex_ keeps the reports of
 * created and destroyed players in step between threads.
 */
#include "transport/net_manager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "transport/connector.h"
#include "transport/text_buffer.h"

namespace transport {
namespace {

// No exception may leave the library.
template <typename TResult>
TResult OrElse(TResult failure, const auto& operation) noexcept {
    try {
        return operation();
    } catch (...) {
        return failure;
    }
}

platform::TBytes BytesAt(const void* data, uint32_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    return {first, first + size};
}

std::string NameAt(const char* text) {
    return std::string(platform::CutToBytes(text == nullptr ? "" : text, kMaxNameSize));
}

}  // namespace

DNetManager* TNetManager::Create(DUserInterface* userInterface, DEventAdvise* eventAdvise) {
    return OrElse<DNetManager*>(nullptr, [&] {
        const auto manager = std::make_shared<TNetManager>(userInterface, eventAdvise);
        // The manager holds itself, so the plain pointer stays valid until Release.
        manager->GamesShare_ = manager;
        return manager.get();
    });
}

void TNetManager::Release() {
    // The local share keeps the object alive through Close. It is deleted on return, or later if
    // the receive thread's callback still holds a share.
    const std::shared_ptr<TNetManager> lastUse = std::move(GamesShare_);
    Close();
}

// The thread starts last, so that no event comes before the report of the host's player.
TBool TNetManager::Open(const TGuid* appGuid) {
    if (appGuid == nullptr || Connection()) {
        return false;
    }
    const bool opened = OrElse(false, [&] {
        if (!Connect(*appGuid)) {
            return false;
        }
        ReportExistingPlayers();
        StartReceiveThread();
        return true;
    });
    if (!opened) {
        // Undoes whatever part succeeded, such as a connection whose thread could not start.
        Close();
    }
    return opened;
}

void TNetManager::Close() {
    // The thread goes first, while its connection is still there. The exchange gives the
    // connection to one caller, so a second Close does nothing.
    ReceiveThread_.reset();
    if (const auto connection = ExchangeConnection(nullptr)) {
        connection->Close();
    }
}

int32_t TNetManager::GetMaxPlayers() {
    int32_t count = 0;
    UseSession([&](TSession& session) { count = session.MaxPlayers(); });
    return count;
}

TBool TNetManager::CreatePlayer(TPlayerId& id) {
    return OrElse(false, [&] {
        ReportExistingPlayers();
        bool created = false;
        UseSession([&](TSession& session) {
            created = session.Publish(TPlayerCreatedMessage{});
            // The caller's `id` changes only on success.
            id = created ? session.OwnId() : id;
        });
        return created;
    });
}

TResultCode TNetManager::DestroyPlayer(TPlayerId id) {
    return OrElse(TResultCode::Failed, [&] { return Publish(id, TPlayerDestroyedMessage{}); });
}

void TNetManager::GetPlayerName(TPlayerId id, char* shortName, char* longName) {
    const TPlayerNameMessage name = FindPlayer(id).value_or(TPlayerRecord{}).Name;
    CopyToBuffer(name.ShortName, {shortName, kNameBufferSize});
    CopyToBuffer(name.LongName, {longName, kNameBufferSize});
}

TResultCode TNetManager::SetPlayerName(TPlayerId id, const char* shortName, const char* longName) {
    return OrElse(TResultCode::Failed, [&] {
        return Publish(id, TPlayerNameMessage{NameAt(shortName), NameAt(longName)});
    });
}

TBool TNetManager::GetPlayerData(TPlayerId id, void* data, uint32_t& size) {
    const std::optional<TPlayerRecord> player = FindPlayer(id);
    if (!player) {
        return false;
    }
    // With room for 10 bytes and data of 40, `size` becomes 40 and the call fails, so the caller
    // can come back with a larger buffer.
    const uint32_t room = std::exchange(size, static_cast<uint32_t>(player->Data.size()));
    if (data == nullptr || room < size) {
        return false;
    }
    std::ranges::copy(player->Data, static_cast<uint8_t*>(data));
    return true;
}

TBool TNetManager::SetPlayerData(TPlayerId id, const void* data, uint32_t size) {
    return size <= kMaxPlayerDataSize && OrElse(false, [&] {
               return Publish(id, TPlayerDataMessage{BytesAt(data, size)}) == TResultCode::Ok;
           });
}

TBool TNetManager::Send(TPlayerId from, TPlayerId to, const void* data, uint32_t size, TBool,
                        TBool) {
    // 256 bytes pass, and 257 fail before anything is copied. The two flags have no influence.
    return size <= kMaxMessageSize && OrElse(false, [&] {
               return Publish(from, TGameMessage{BytesAt(data, size)}, to) == TResultCode::Ok;
           });
}

bool TNetManager::Connect(const TGuid& application) {
    TConnector connector(UserInterface_, platform::LoadSettings(platform::ModuleFolder()));
    const TConnectResult result = connector.Connect(application);
    HostFlag_ = result.Created;
    ExchangeConnection(result.Connection);
    return result.Connection != nullptr;
}

void TNetManager::StartReceiveThread() {
    // The callback has its own share of the manager, which keeps it alive for a call that outlasts
    // Release.
    ReceiveThread_ = std::make_unique<TReceiveThread>(
        Connection(), [self = GamesShare_](const TSessionEvent& event) { self->Dispatch(event); });
}

void TNetManager::ReportExistingPlayers() {
    std::vector<TPlayerId> ids;
    // Only the ids are copied here, so that the callbacks run outside the session, where they may
    // block or use the manager.
    UseSession([&](TSession& session) { ids = session.Players().Ids(); });
    for (const TPlayerId id : ids) {
        // One who has left since the list was taken must not come back.
        const std::scoped_lock lock(PlayerCallbackMutex_);
        // The lock spans the check and the report, so no departure can be reported in between.
        // Dispatch takes the same mutex again, which therefore has to be recursive.
        if (FindPlayer(id)) {
            Dispatch({.Kind = TEventKind::PlayerCreated, .Player = id});
        }
    }
}

void TNetManager::Dispatch(const TSessionEvent& event) {
    using enum TEventKind;
    if (EventAdvise_ == nullptr) {
        return;
    }
    // Only creation and destruction need the lock; the other events run without it, so a slow one
    // does not hold up ReportExistingPlayers.
    std::unique_lock lock(PlayerCallbackMutex_, std::defer_lock);
    if (event.Kind == PlayerCreated || event.Kind == PlayerDestroyed) {
        lock.lock();
    }
    switch (event.Kind) {
        case PlayerCreated:
            return EventAdvise_->PlayerCreated(event.Player);
        case PlayerDestroyed:
            return EventAdvise_->PlayerDestroyed(event.Player);
        case BecameHost:
            return EventAdvise_->BecameHost();
        case SessionLost:
            return EventAdvise_->SessionLost();
        case PlayerDataChanged:
            return EventAdvise_->PlayerDataChanged(event.Player);
        case PlayerNameChanged:
            return EventAdvise_->PlayerNameChanged(event.Player);
        case DataReceived:
            return EventAdvise_->DataReceived(event.Player, event.Addressee, event.Data.data(),
                                              static_cast<uint32_t>(event.Data.size()));
    }
}

void TNetManager::UseSession(const std::function<void(TSession&)>& action) {
    // The copied pointer keeps the connection alive during the action, even if Close exchanges it
    // meanwhile. Without a connection the action does not run, so callers set their failure value
    // beforehand.
    if (const auto connection = Connection()) {
        connection->Use(action);
    }
}

std::optional<TPlayerRecord> TNetManager::FindPlayer(TPlayerId id) {
    return OrElse(std::optional<TPlayerRecord>(), [&] {
        std::optional<TPlayerRecord> copy;
        UseSession([&](TSession& session) {
            if (const TPlayerRecord* player = session.Players().Find(id)) {
                // The found record belongs to the session, so it is copied before leaving it.
                copy = *player;
            }
        });
        return copy;
    });
}

TResultCode TNetManager::Publish(TPlayerId from, const TMessage& message, TPlayerId to) {
    TResultCode result = TResultCode::NoSession;
    UseSession([&](TSession& session) {
        if (session.State() == TSessionState::Open) {
            // Only the local player can act: a foreign `from` and a refused message both give
            // InvalidPlayer. A session that is not open leaves NoSession.
            const bool published = from == session.OwnId() && session.Publish(message, to);
            result = published ? TResultCode::Ok : TResultCode::InvalidPlayer;
        }
    });
    return result;
}

std::shared_ptr<TConnection> TNetManager::Connection() {
    const std::scoped_lock lock(ConnectionMutex_);
    return Connection_;
}

std::shared_ptr<TConnection> TNetManager::ExchangeConnection(
    std::shared_ptr<TConnection> connection) {
    const std::scoped_lock lock(ConnectionMutex_);
    // The old connection is handed back, so that it is closed or destroyed after the lock is gone.
    return std::exchange(Connection_, std::move(connection));
}

}  // namespace transport
