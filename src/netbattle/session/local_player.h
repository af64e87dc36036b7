#pragma once

#include <memory>
#include <mutex>

#include "netbattle/messages/piped_frame.h"
#include "netbattle/messages/send_batch.h"
#include "netbattle/session/network_game.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/timers.h"

namespace netbattle {

// This process's player in a session. It gathers outgoing frames into batches, so that one
// transport message carries several. Made and destroyed on the main thread; sends from any.
//
// A send that fails raises ESendError. Its own frame is then not kept, and the earlier ones are.
class TLocalPlayer {
public:
    static constexpr int kItemsPerBatch = 6;
    static constexpr int kFlushInterval = 2000;  // milliseconds
    static constexpr int kMostItemWait = 100;    // milliseconds, for a batch that the board fills

    // Raises ECannotCreatePlayer.
    TLocalPlayer(TNetworkGame& game, const platform::TClock& clock,
                 platform::TWindowTimers& timers);
    TLocalPlayer(const TLocalPlayer&) = delete;
    TLocalPlayer& operator=(const TLocalPlayer&) = delete;
    ~TLocalPlayer();

    TPlayerId Id() const { return Id_; }

    // Publishes the bytes to every player. Raises ERemoteDataError.
    void SetData(platform::TByteView data);

    // Sends what waits in the batch.
    void Flush();

protected:
    // To everybody, when the batch is full or has waited long enough.
    void Batch(const TPipedFrame& frame);

    // To everybody, at once and with high priority.
    void BatchUrgent(const TPipedFrame& frame);

    // To one player, alone and guaranteed, after what was waiting.
    void BatchAddressed(TPlayerId to, const TPipedFrame& frame);

    TNetworkGame& Game() const { return Game_; }

private:
    enum class TPriority { Normal, High };

    bool Transmit(TPlayerId to, TPriority priority);
    void TransmitAdded(TPlayerId to, TPriority priority);
    void ArmFlushTimer(int milliseconds);
    void FlushIfDue();

    TNetworkGame& Game_;
    const platform::TClock& Clock_;
    platform::TWindowTimers& Timers_;
    TPlayerId Id_ = kEveryPlayer;

    std::recursive_mutex BatchLock_;  // guards the next three
    TSendBatch Batch_;
    platform::TTickCount LastFlush_;
    platform::TTickCount FirstItemAdded_ = 0;  // to the batch as it is

    std::unique_ptr<platform::TTimerHandle> FlushTimer_;
};

}  // namespace netbattle
