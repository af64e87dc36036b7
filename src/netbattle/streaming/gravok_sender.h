#pragma once

#include <cstdint>
#include <functional>

#include "core/frame/gravok_pipe.h"
#include "netbattle/messages/net_message.h"

namespace netbattle {

// Streams what happens on a local board: the events of each tick, then that tick's marker.
class TGravokSender final : public core::TGravokPipe {
public:
    using TBroadcast = std::function<void(const TNetMessage&)>;

    explicit TGravokSender(TBroadcast broadcast);

    void HandleEvent(const core::THandlerEvent& event) override;
    void Tick() override;

    // The number of the tick that is streamed next.
    int32_t TickNumber() const { return TickNumber_; }

private:
    void SendEvent(const core::THandlerEvent& event);

    TBroadcast Broadcast_;
    int32_t TickNumber_ = 0;
};

}  // namespace netbattle
