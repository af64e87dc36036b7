/*
 * Hands on frames by sequence number, holding early ones in a sorted map until the gap before them
 * closes. Receive delivers directly while nothing is waiting; otherwise it stores the frame,
 * drains what has become deliverable and asks for the first missing number. Too many waiting
 * frames lead to the MessageLost hook, which chooses the mode from then on.
 */
#include "netbattle/delivery/message_fixer.h"

#include <utility>

namespace netbattle {

TMessageFixer::TMessageFixer(THooks hooks) : Hooks_(std::move(hooks)) {}

void TMessageFixer::Receive(const TPipedFrame& frame) {
    const int32_t sequence = frame.Sequence;
    if (Pending_.empty() && IsNext(sequence)) {
        Deliver(frame);
        return;
    }
    if (sequence < NextExpected_) {
        return;
    }
    // A second copy of a waiting frame changes nothing, as try_emplace keeps the first.
    Pending_.try_emplace(sequence, frame);
    if (Pending_.size() > Limit_) {
        MessageLost();
    }
    DeliverPending();
    if (!Pending_.empty()) {
        RequestResend();
    }
}

void TMessageFixer::MessageLost() {
    Mode_ = Hooks_.MessageLost(Limit_);
    if (Stopped()) {
        Pending_.clear();
    }
}

bool TMessageFixer::IsNext(int32_t sequence) const {
    return Mode_ == TFixerMode::Unordered || sequence == NextExpected_;
}

void TMessageFixer::Deliver(const TPipedFrame& frame) {
    NextExpected_ = CountOn(NextExpected_, 1);
    Hooks_.Deliver(frame);
}

void TMessageFixer::DeliverPending() {
    while (!Pending_.empty() && IsNext(Pending_.begin()->first)) {
        Deliver(Pending_.extract(Pending_.begin()).mapped());
    }
}

void TMessageFixer::RequestResend() {
    // Limits requests for the same gap. After a request for 5, the next 300 receives that leave 5
    // missing only raise the age, and the one after them asks again.
    if (LastRequested_ == NextExpected_ && RequestAge_ < kReceivesPerRequest) {
        ++RequestAge_;
        return;
    }
    Hooks_.RequestResend(NextExpected_);
    LastRequested_ = NextExpected_;
    RequestAge_ = 0;
}

}  // namespace netbattle
