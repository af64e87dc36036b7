#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "netbattle/delivery/message_fixer.h"
#include "netbattle/session/local_player.h"

namespace netbattle {

// A local player whose messages arrive in order and without loss, even where the transport
// promises neither. Locks are taken in this order: receive lock, send lock, batch lock.
class TNetPipedPlayer final : public TLocalPlayer {
public:
    static constexpr size_t kHistoryLength = 10240;  // frames

    // They fire on the transport's thread, under the receive lock.
    struct THooks {
        // May raise EReadError, which drops the sender.
        std::function<void(TPlayerId from, platform::TByteView message)> OnReceive;

        // A sender is too far out of order, or sent a frame of no known kind. Without this hook it
        // is stopped.
        std::function<TFixerMode(TPlayerId from, size_t& limit)> OnMessageLost;
    };

    TNetPipedPlayer(TNetworkGame& game, const platform::TClock& clock,
                    platform::TWindowTimers& timers, THooks hooks);
    ~TNetPipedPlayer();

    // In sequence. The frame goes to everybody, so that each keeps a complete count.
    void Send(TPlayerId to, platform::TBytes message);

    // At once, outside the sequence, to one player.
    void SendGuaranteed(TPlayerId to, platform::TBytes message);

private:
    void Receive(TPlayerId from, const TPipedFrame& frame);
    TMessageFixer& FixerOf(TPlayerId sender);
    bool IsForUs(const TPipedFrame& frame) const;
    void Resend(int32_t sequence);
    void SendRepair(const TPipedFrame& frame);

    THooks Hooks_;
    std::map<TPlayerId, TMessageFixer> Fixers_;  // under the receive lock

    std::mutex SendLock_;  // guards what follows
    std::deque<TPipedFrame> History_;
    int32_t NextSequence_ = 0;
};

}  // namespace netbattle
