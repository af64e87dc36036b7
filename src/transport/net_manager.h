/*
 * Declares the object through which a game opens a session, manages its players and sends them
 * data. The session lives in a shared TConnection, while a TReceiveThread takes its events for the
 * game on a thread of its own. State is therefore shared between threads: the host flag is atomic,
 * the connection pointer has a mutex beside it, and a second mutex covers the player callbacks.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "transport/api/transport_api.h"
#include "transport/receive_thread.h"
#include "transport/session/connection.h"

namespace transport {

// The game holds one share of its manager, until Release, and the receive thread another.
class TNetManager final : public DNetManager {
public:
    static DNetManager* Create(DUserInterface* userInterface, DEventAdvise* eventAdvise);

    TNetManager(DUserInterface* userInterface, DEventAdvise* eventAdvise)
        : UserInterface_(userInterface), EventAdvise_(eventAdvise) {}

    void Release() override;
    TBool Open(const TGuid* appGuid) override;
    void Close() override;
    int32_t GetMaxPlayers() override;
    TBool IsHost() override { return HostFlag_; }
    TBool CreatePlayer(TPlayerId& id) override;
    TResultCode DestroyPlayer(TPlayerId id) override;
    void GetPlayerName(TPlayerId id, char* shortName, char* longName) override;
    TResultCode SetPlayerName(TPlayerId id, const char* shortName, const char* longName) override;
    TBool GetPlayerData(TPlayerId id, void* data, uint32_t& size) override;
    TBool SetPlayerData(TPlayerId id, const void* data, uint32_t size) override;
    TBool Send(TPlayerId from, TPlayerId to, const void* data, uint32_t size, TBool highPriority,
               TBool guaranteed) override;

private:
    bool Connect(const TGuid& application);
    void StartReceiveThread();
    void ReportExistingPlayers();
    void Dispatch(const TSessionEvent& event);

    // Does nothing without a session.
    void UseSession(const std::function<void(TSession&)>& action);
    std::optional<TPlayerRecord> FindPlayer(TPlayerId id);
    TResultCode Publish(TPlayerId from, const TMessage& message, TPlayerId to = kEveryPlayer);

    // The caller's share keeps the connection alive even if another thread replaces the member
    // meanwhile.
    std::shared_ptr<TConnection> Connection();
    std::shared_ptr<TConnection> ExchangeConnection(std::shared_ptr<TConnection> connection);

    DUserInterface* UserInterface_;
    DEventAdvise* EventAdvise_;
    // A share in this very object: while it is set the object cannot be destroyed, and clearing it
    // runs the destructor if no other share is left.
    std::shared_ptr<TNetManager> GamesShare_;
    // Atomic because IsHost reads it without taking a lock.
    std::atomic<bool> HostFlag_ = false;

    std::mutex ConnectionMutex_;
    std::shared_ptr<TConnection> Connection_;
    std::unique_ptr<TReceiveThread> ReceiveThread_;

    // Held during PlayerCreated and PlayerDestroyed, and no other call into the game.
    std::recursive_mutex PlayerCallbackMutex_;
};

}  // namespace transport
