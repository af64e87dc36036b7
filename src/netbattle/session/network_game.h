#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "netbattle/messages/piped_frame.h"
#include "netbattle/session/net_lib.h"
#include "platform/bytes.h"
#include "transport/api/transport_api.h"

namespace netbattle {

// Each is optional. They fire under the receive lock, mostly on the transport's thread.
struct TSessionHooks {
    std::function<void(TPlayerId)> OnPlayerCreated;
    std::function<void(TPlayerId)> OnPlayerDestroyed;
    std::function<void(TPlayerId)> OnPlayerDataChanged;
    std::function<void(TPlayerId)> OnPlayerNameChanged;
    std::function<void()> OnBecameHost;
    std::function<void()> OnSessionLost;
};

struct TPlayerName {
    std::string ShortName;
    std::string LongName;
};

// One transport session and the other players in it. They are known by their ids alone, so whatever
// names a player may outlive that player.
class TNetworkGame final : private transport::DEventAdvise {
public:
    // Batches kept for the first frame handler: what a full session says to a newcomer at once.
    static constexpr size_t kMaxEarlyBatches = 64;

    // Raises EReadError for a frame that makes no sense, and its sender is dropped.
    using TFrameHandler = std::function<void(TPlayerId from, const TPipedFrame& frame)>;

    TNetworkGame(TNetLib library, TSessionHooks hooks);
    TNetworkGame(const TNetworkGame&) = delete;
    TNetworkGame& operator=(const TNetworkGame&) = delete;
    ~TNetworkGame();

    // Blocks while the user interface asks how to connect. Raises EBadNetworkLibrary or
    // EConnectionError, and may then be tried again.
    void Open(const transport::TGuid& appGuid, transport::DUserInterface& userInterface);
    void Close();

    int GetMaxPlayers() const;
    bool IsHost() const;

    std::vector<TPlayerId> RemotePlayers() const;
    TPlayerName GetName(TPlayerId player) const;

    // Nothing when the player has left or has published more than `limit` bytes.
    std::optional<platform::TBytes> GetData(TPlayerId player, size_t limit) const;

    // The session must be open.
    transport::DNetManager& Manager() const { return *Manager_; }

    // Who takes the frames that arrive for the local player; empty for nobody. When this returns,
    // the former handler is not running. The first handler also gets what came before it.
    void SetFrameHandler(TFrameHandler handler);

private:
    void PlayerCreated(TPlayerId id) override;
    void PlayerDestroyed(TPlayerId id) override;
    void BecameHost() override;
    void SessionLost() override;
    void PlayerDataChanged(TPlayerId id) override;
    void PlayerNameChanged(TPlayerId id) override;
    void DataReceived(TPlayerId from, TPlayerId to, const void* data, uint32_t size) override;

    void PlayerChanged(TPlayerId id, const std::function<void(TPlayerId)>& hook);
    void HandOn(TPlayerId from, platform::TByteView batch);
    bool IsListed(TPlayerId id) const;

    TNetLib Library_;
    transport::DNetManager* Manager_ = nullptr;
    std::atomic<bool> Closing_ = false;

    mutable std::recursive_mutex ReceiveLock_;  // guards what follows
    TSessionHooks Hooks_;
    TFrameHandler FrameHandler_;
    bool HadHandler_ = false;
    std::vector<std::pair<TPlayerId, platform::TBytes>> EarlyBatches_;
    std::vector<TPlayerId> Players_;
    std::set<TPlayerId> DestroyedIds_;  // gone before they were listed, or dropped
};

}  // namespace netbattle
