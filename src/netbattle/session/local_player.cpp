#include "netbattle/session/local_player.h"

#include "netbattle/session/network_errors.h"

namespace netbattle {

TLocalPlayer::TLocalPlayer(TNetworkGame& game, const platform::TClock& clock,
                           platform::TWindowTimers& timers)
    : Game_(game), Clock_(clock), Timers_(timers), LastFlush_(clock.TickCount()) {
    if (Game_.Manager().CreatePlayer(Id_) == 0) {
        throw ECannotCreatePlayer();
    }
    ArmFlushTimer(kFlushInterval);
}

TLocalPlayer::~TLocalPlayer() {
    Game_.Manager().DestroyPlayer(Id_);
}

void TLocalPlayer::SetData(platform::TByteView data) {
    if (Game_.Manager().SetPlayerData(Id_, data.data(), static_cast<uint32_t>(data.size())) == 0) {
        throw ERemoteDataError("Error setting remote data");
    }
}

void TLocalPlayer::Flush() {
    const std::scoped_lock lock(BatchLock_);
    if (!Transmit(kEveryPlayer, TPriority::Normal)) {
        throw ESendError();
    }
}

// A board adds a tick marker every 30 ms, so while it runs nothing waits much longer than
// kMostItemWait for its mirrors.
void TLocalPlayer::Batch(const TPipedFrame& frame) {
    const std::scoped_lock lock(BatchLock_);
    const platform::TTickCount now = Clock_.TickCount();
    if (Batch_.Items() == 0) {
        FirstItemAdded_ = now;
    }
    Batch_.Add(frame);
    if (Batch_.Items() >= kItemsPerBatch ||
        platform::TicksBetween(FirstItemAdded_, now) >= kMostItemWait) {
        TransmitAdded(kEveryPlayer, TPriority::Normal);
    }
}

void TLocalPlayer::BatchUrgent(const TPipedFrame& frame) {
    const std::scoped_lock lock(BatchLock_);
    Batch_.Add(frame);
    TransmitAdded(kEveryPlayer, TPriority::High);
}

void TLocalPlayer::BatchAddressed(TPlayerId to, const TPipedFrame& frame) {
    const std::scoped_lock lock(BatchLock_);
    Flush();
    Batch_.Add(frame);
    TransmitAdded(to, TPriority::High);
}

// A frame left behind would later go to everybody, or share its sequence number with another.
void TLocalPlayer::TransmitAdded(TPlayerId to, TPriority priority) {
    if (!Transmit(to, priority)) {
        Batch_.TakeBack();
        throw ESendError();
    }
}

bool TLocalPlayer::Transmit(TPlayerId to, TPriority priority) {
    const platform::TByteView bytes = Batch_.Bytes();
    if (bytes.empty()) {
        return true;
    }
    const auto flag = [](bool set) { return set ? ~transport::TBool{} : transport::TBool{}; };
    if (Game_.Manager().Send(Id_, to, bytes.data(), static_cast<uint32_t>(bytes.size()),
                             flag(priority == TPriority::High), flag(to != kEveryPlayer)) == 0) {
        return false;
    }
    Batch_.Clear();
    LastFlush_ = Clock_.TickCount();
    return true;
}

void TLocalPlayer::ArmFlushTimer(int milliseconds) {
    FlushTimer_ = Timers_.StartWindowTimer(milliseconds, [this] { FlushIfDue(); });
}

// A flush on the receive thread cannot restart a window timer, so the timer waits out the rest.
// When it fails to send, the items stay, and the next sender hears of the failure.
void TLocalPlayer::FlushIfDue() {
    const std::scoped_lock lock(BatchLock_);
    const int32_t waited = platform::TicksBetween(LastFlush_, Clock_.TickCount());
    if (waited >= 0 && waited < kFlushInterval) {
        ArmFlushTimer(kFlushInterval - waited);
    } else {
        Transmit(kEveryPlayer, TPriority::Normal);
        ArmFlushTimer(kFlushInterval);
    }
}

}  // namespace netbattle
