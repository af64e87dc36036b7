/*
 * Routes a peer's messages to the receiver enrolled under its id, and drops them when there is
 * none.
 */
#include "netbattle/streaming/mirrors.h"

#include <algorithm>

#include "netbattle/streaming/gravok_receiver.h"

namespace netbattle {

void TMirrors::Add(TGravokReceiver& receiver) {
    const std::scoped_lock lock(Lock_);
    Receivers_.push_back(&receiver);
}

void TMirrors::Remove(const TGravokReceiver& receiver) {
    const std::scoped_lock lock(Lock_);
    std::erase(Receivers_, &receiver);
}

TGravokReceiver* TMirrors::Find(TPlayerId peer) const {
    // Takes no lock, because Feed and NoteDeathTick call this with the mutex already held, and it
    // is not recursive.
    const auto found = std::ranges::find(Receivers_, peer, &TGravokReceiver::Peer);
    return found == Receivers_.end() ? nullptr : *found;
}

void TMirrors::Feed(TPlayerId peer, const TNetMessage& message) const {
    // Held until the receiver's own Feed returns, so a receiver being destroyed waits in Remove
    // and is not fed half gone.
    const std::scoped_lock lock(Lock_);
    if (TGravokReceiver* receiver = Find(peer)) {
        receiver->Feed(message);
    }
}

void TMirrors::NoteDeathTick(TPlayerId peer, platform::TTickCount tick) const {
    const std::scoped_lock lock(Lock_);
    if (TGravokReceiver* receiver = Find(peer)) {
        receiver->NoteDeathTick(tick);
    }
}

}  // namespace netbattle
