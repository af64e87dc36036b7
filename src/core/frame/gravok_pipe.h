#pragma once

#include <memory>

#include "core/events/handler_event.h"

namespace core {

class TWarFrame;

// A frame's link to the peers. As it stands here it does nothing, which suits local play.
class TGravokPipe {
public:
    virtual ~TGravokPipe() = default;

    // evStart, and then every event that leaves the frame running, after the frame handled it.
    virtual void HandleEvent(const THandlerEvent& /*event*/) {}

    // Ends each tick that found the frame running.
    virtual void Tick() {}
};

class TPipeFactory {
public:
    virtual ~TPipeFactory() = default;

    // Called last in the frame's constructor, when the frame's owner is not complete yet.
    virtual std::unique_ptr<TGravokPipe> MakePipe(TWarFrame& /*frame*/) {
        return std::make_unique<TGravokPipe>();
    }
};

}  // namespace core
