/*
 * Numbers outgoing messages and keeps recent ones for repairs, while each sender's incoming frames
 * pass through a TMessageFixer of its own. The fixer's hooks lead back here: ordered frames go to
 * OnReceive and gaps become resend requests, which the other side answers from its history.
 * Guaranteed messages bypass both numbering and history.
 */
#include "netbattle/delivery/net_piped_player.h"

#include <utility>

#include "netbattle/session/network_errors.h"

namespace netbattle {
namespace {

constexpr int32_t kNoSequence = -1;

}  // namespace

TNetPipedPlayer::TNetPipedPlayer(TNetworkGame& game, const platform::TClock& clock,
                                 platform::TWindowTimers& timers, THooks hooks)
    : TLocalPlayer(game, clock, timers), Hooks_(std::move(hooks)) {
    game.SetFrameHandler(
        [this](TPlayerId from, const TPipedFrame& frame) { Receive(from, frame); });
}

TNetPipedPlayer::~TNetPipedPlayer() {
    // The handler holds a pointer to this object, so it is removed before the members are
    // destroyed.
    Game().SetFrameHandler({});
}

void TNetPipedPlayer::Send(TPlayerId to, platform::TBytes message) {
    const std::scoped_lock lock(SendLock_);
    TPipedFrame frame{.Sequence = NextSequence_, .Addressee = to, .Payload = std::move(message)};
    // If this throws, the frame is not kept and the number is not used up, so the next message
    // takes the same number and no gap arises.
    Batch(frame);
    // Only the stored copy gets this kind, so a repair goes out marked as resent.
    frame.Kind = pmResent;
    History_.push_back(std::move(frame));
    if (History_.size() > kHistoryLength) {
        History_.pop_front();
    }
    NextSequence_ = CountOn(NextSequence_, 1);
}

void TNetPipedPlayer::SendGuaranteed(TPlayerId to, platform::TBytes message) {
    if (to == kEveryPlayer) {
        throw platform::EError("Guaranteed messages cannot be broadcasted");
    }
    const std::scoped_lock lock(SendLock_);
    BatchAddressed(to,
                   {.Kind = pmGuaranteed, .Sequence = kNoSequence, .Payload = std::move(message)});
}

void TNetPipedPlayer::Receive(TPlayerId from, const TPipedFrame& frame) {
    TMessageFixer& fixer = FixerOf(from);
    // This comes before the switch, so a stopped sender's guaranteed messages and resend requests
    // are ignored as well.
    if (fixer.Stopped()) {
        return;
    }
    switch (frame.Kind) {
        case pmSequenced:
        case pmResent:
            fixer.Receive(frame);
            break;
        case pmResendRequest:
            if (IsForUs(frame)) {
                Resend(frame.Sequence);
            }
            break;
        case pmGuaranteed:
            Hooks_.OnReceive(from, frame.Payload);
            break;
        default:
            fixer.MessageLost();
    }
}

TMessageFixer& TNetPipedPlayer::FixerOf(TPlayerId sender) {
    if (const auto known = Fixers_.find(sender); known != Fixers_.end()) {
        return known->second;
    }
    const auto deliver = [this, sender](const TPipedFrame& frame) {
        // Frames for other players are dropped only here, after the fixer has counted them.
        // Dropping them earlier would look like gaps in the sequence.
        if (IsForUs(frame)) {
            Hooks_.OnReceive(sender, frame.Payload);
        }
    };
    const auto requestResend = [this, sender](int32_t sequence) {
        SendRepair({.Kind = pmResendRequest, .Sequence = sequence, .Addressee = sender});
    };
    const auto messageLost = [this, sender](size_t& limit) {
        return Hooks_.OnMessageLost ? Hooks_.OnMessageLost(sender, limit) : TFixerMode::Stopped;
    };
    return Fixers_.emplace(sender, TMessageFixer({deliver, requestResend, messageLost}))
        .first->second;
}

bool TNetPipedPlayer::IsForUs(const TPipedFrame& frame) const {
    return frame.Addressee == kEveryPlayer || frame.Addressee == Id();
}

void TNetPipedPlayer::Resend(int32_t sequence) {
    const std::scoped_lock lock(SendLock_);
    if (History_.empty()) {
        return;
    }
    // History_ holds consecutive frames, so the distance from the oldest is the index: with 100 at
    // the front, 103 is at index 3. A number already dropped gives a negative index and one not
    // yet sent lies past the end; both go unanswered. The 64-bit type keeps the subtraction from
    // overflowing.
    const int64_t index = int64_t{sequence} - History_.front().Sequence;
    if (index >= 0 && index < std::ssize(History_)) {
        SendRepair(History_[static_cast<size_t>(index)]);
    }
}

void TNetPipedPlayer::SendRepair(const TPipedFrame& frame) {
    try {
        BatchUrgent(frame);
    } catch (const ESendError&) {
        // A gap that stays open is asked for again.
    }
}

}  // namespace netbattle
