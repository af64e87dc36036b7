#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "netbattle/messages/piped_frame.h"

namespace netbattle {

enum class TFixerMode : uint8_t {
    Normal,
    Stopped,    // every further frame is ignored
    Unordered,  // frames are handed on as they come
};

// Puts the sequenced frames of one sender back in order.
class TMessageFixer {
public:
    static constexpr size_t kPendingLimit = 30720;
    static constexpr int kReceivesPerRequest = 300;

    struct THooks {
        std::function<void(const TPipedFrame&)> Deliver;
        std::function<void(int32_t sequence)> RequestResend;

        // Says how to go on with a sender that cannot be kept in order, and may change the limit.
        std::function<TFixerMode(size_t& limit)> MessageLost;
    };

    explicit TMessageFixer(THooks hooks);

    bool Stopped() const { return Mode_ == TFixerMode::Stopped; }

    void Receive(const TPipedFrame& frame);
    void MessageLost();

private:
    bool IsNext(int32_t sequence) const;
    void Deliver(const TPipedFrame& frame);
    void DeliverPending();
    void RequestResend();

    THooks Hooks_;
    size_t Limit_ = kPendingLimit;
    TFixerMode Mode_ = TFixerMode::Normal;
    std::map<int32_t, TPipedFrame> Pending_;  // by sequence number
    int32_t NextExpected_ = 0;
    int32_t LastRequested_ = 0;
    int RequestAge_ = 0;  // receives since that request
};

}  // namespace netbattle
