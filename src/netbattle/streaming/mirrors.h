#pragma once

#include <mutex>
#include <vector>

#include "netbattle/messages/net_message.h"
#include "netbattle/messages/piped_frame.h"
#include "platform/clock.h"

namespace netbattle {

class TGravokReceiver;

// The peers who have a mirror board, in the order in which they enrolled. The boards own the
// receivers, which list and unlist themselves. Only Feed and NoteDeathTick may be called off the
// main thread.
class TMirrors {
public:
    void Add(TGravokReceiver& receiver);
    void Remove(const TGravokReceiver& receiver);

    // Null for a player without a mirror.
    TGravokReceiver* Find(TPlayerId peer) const;

    std::vector<TGravokReceiver*> All() const { return Receivers_; }
    int Count() const { return static_cast<int>(Receivers_.size()); }

    void Feed(TPlayerId peer, const TNetMessage& message) const;
    void NoteDeathTick(TPlayerId peer, platform::TTickCount tick) const;

private:
    mutable std::mutex Lock_;  // held to change the list, and to read it off the main thread
    std::vector<TGravokReceiver*> Receivers_;
};

}  // namespace netbattle
