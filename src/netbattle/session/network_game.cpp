/*
 * Owns the transport's manager and turns its callbacks into session hooks and unpacked frames. The
 * callbacks may come on the transport's thread, so the player list, the early batches and the
 * frame handler are kept under ReceiveLock_. Hooks and the handler run with that lock held, and
 * methods take it again while holding it, as PlayerCreated does through IsListed, so it must stay
 * recursive.
 */
#include "netbattle/session/network_game.h"

#include <algorithm>
#include <array>
#include <utility>

#include "netbattle/messages/send_batch.h"
#include "netbattle/session/network_errors.h"

namespace netbattle {
namespace {

template <typename... TArguments>
void Fire(const std::function<void(TArguments...)>& hook, TArguments... arguments) {
    // Calling an empty std::function would throw, and the destructor empties the hooks.
    if (hook) {
        hook(arguments...);
    }
}

}  // namespace

TNetworkGame::TNetworkGame(TNetLib library, TSessionHooks hooks)
    : Library_(std::move(library)), Hooks_(std::move(hooks)) {}

TNetworkGame::~TNetworkGame() {
    {
        const std::scoped_lock lock(ReceiveLock_);
        // Closing may still bring callbacks, and these must not reach an owner that is being
        // destroyed. The lock is given up before Close so that a callback on another thread can
        // finish.
        Hooks_ = {};
    }
    Close();
}

void TNetworkGame::Open(const transport::TGuid& appGuid, transport::DUserInterface& userInterface) {
    // Close leaves this set, and a retry on the same object would otherwise ignore new players.
    Closing_ = false;
    Manager_ = Library_.GetNetManager(userInterface, *this);
    if (Manager_ == nullptr) {
        throw EBadNetworkLibrary();
    }
    if (Manager_->Open(&appGuid) == 0) {
        Close();
        throw EConnectionError();
    }
}

void TNetworkGame::Close() {
    if (Manager_ != nullptr) {
        Closing_ = true;
        Manager_->Close();
        std::exchange(Manager_, nullptr)->Release();
    }
}

int TNetworkGame::GetMaxPlayers() const {
    return Manager_ != nullptr ? Manager_->GetMaxPlayers() : 0;
}

bool TNetworkGame::IsHost() const {
    return Manager_ != nullptr && Manager_->IsHost() != 0;
}

std::vector<TPlayerId> TNetworkGame::RemotePlayers() const {
    const std::scoped_lock lock(ReceiveLock_);
    return Players_;
}

TPlayerName TNetworkGame::GetName(TPlayerId player) const {
    std::array<char, transport::kNameBufferSize> shortName{};
    std::array<char, transport::kNameBufferSize> longName{};
    Manager_->GetPlayerName(player, shortName.data(), longName.data());
    return {.ShortName = shortName.data(), .LongName = longName.data()};
}

std::optional<platform::TBytes> TNetworkGame::GetData(TPlayerId player, size_t limit) const {
    platform::TBytes data(limit);
    auto size = static_cast<uint32_t>(limit);
    // size goes in as the room available and comes back as the length, to which the buffer is then
    // cut.
    if (Manager_->GetPlayerData(player, data.data(), size) == 0) {
        return std::nullopt;
    }
    data.resize(size);
    return data;
}

void TNetworkGame::SetFrameHandler(TFrameHandler handler) {
    const std::scoped_lock lock(ReceiveLock_);
    FrameHandler_ = std::move(handler);
    HadHandler_ = HadHandler_ || FrameHandler_;
    // The lock is held throughout, so a new batch cannot overtake the early ones. HadHandler_
    // stays set, so once a handler has been removed, batches are dropped and not stored.
    for (const auto& [from, batch] : std::exchange(EarlyBatches_, {})) {
        HandOn(from, batch);
    }
}

bool TNetworkGame::IsListed(TPlayerId id) const {
    const std::scoped_lock lock(ReceiveLock_);
    return std::ranges::find(Players_, id) != Players_.end();
}

// Nothing waits here: the transport's thread and the caller of Open both come this way.
void TNetworkGame::PlayerCreated(TPlayerId id) {
    const std::scoped_lock lock(ReceiveLock_);
    if (IsListed(id) || Closing_) {
        return;
    }
    // A destruction may be reported before its creation, and its mark then cancels one creation:
    // after destroyed 7, the first created 7 is swallowed and a second one would list the player.
    if (DestroyedIds_.erase(id) == 0) {
        Players_.push_back(id);
        Fire(Hooks_.OnPlayerCreated, id);
    }
}

void TNetworkGame::PlayerDestroyed(TPlayerId id) {
    const std::scoped_lock lock(ReceiveLock_);
    if (std::erase(Players_, id) == 0) {
        DestroyedIds_.insert(id);
    } else {
        Fire(Hooks_.OnPlayerDestroyed, id);
    }
}

void TNetworkGame::BecameHost() {
    const std::scoped_lock lock(ReceiveLock_);
    Fire(Hooks_.OnBecameHost);
}

void TNetworkGame::SessionLost() {
    const std::scoped_lock lock(ReceiveLock_);
    Fire(Hooks_.OnSessionLost);
}

void TNetworkGame::PlayerDataChanged(TPlayerId id) {
    PlayerChanged(id, Hooks_.OnPlayerDataChanged);
}

void TNetworkGame::PlayerNameChanged(TPlayerId id) {
    PlayerChanged(id, Hooks_.OnPlayerNameChanged);
}

void TNetworkGame::PlayerChanged(TPlayerId id, const std::function<void(TPlayerId)>& hook) {
    std::unique_lock lock(ReceiveLock_);
    // Tested first, because PlayerCreated would use up the mark.
    if (DestroyedIds_.contains(id)) {
        return;
    }
    lock.unlock();
    PlayerCreated(id);
    lock.lock();
    // A change may be the first news of a player, hence the PlayerCreated above. The list is read
    // again because the player may have left while the lock was free.
    if (IsListed(id)) {
        Fire(hook, id);
    }
}

// The others may answer the local player's creation before its handler is set.
void TNetworkGame::DataReceived(TPlayerId from, TPlayerId /*to*/, const void* data, uint32_t size) {
    const std::scoped_lock lock(ReceiveLock_);
    const platform::TByteView batch(static_cast<const uint8_t*>(data), size);
    if (!FrameHandler_ && !HadHandler_ && EarlyBatches_.size() < kMaxEarlyBatches) {
        EarlyBatches_.emplace_back(from, platform::TBytes(batch.begin(), batch.end()));
    } else {
        HandOn(from, batch);
    }
}

void TNetworkGame::HandOn(TPlayerId from, platform::TByteView batch) {
    if (!FrameHandler_ || !IsListed(from)) {
        return;
    }
    try {
        for (const TPipedFrame& frame : UnpackBatch(batch)) {
            FrameHandler_(from, frame);
        }
    } catch (const platform::EReadError&) {
        PlayerDestroyed(from);
        // PlayerDestroyed sets no mark for a player it finds listed, so it is set here; without it
        // the next data change would list the sender again.
        DestroyedIds_.insert(from);
    }
}

}  // namespace netbattle
