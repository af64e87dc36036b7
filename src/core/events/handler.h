#pragma once

#include "core/events/handler_event.h"

namespace core {

// An object that takes part in a battle: game, player, scorer, frame, manager, arena or weapon.
class TPilexHandler {
public:
    TPilexHandler() = default;
    TPilexHandler(const TPilexHandler&) = delete;
    TPilexHandler& operator=(const TPilexHandler&) = delete;
    virtual ~TPilexHandler() = default;

    // True when the event was handled. A handler may amend the event before it passes it on.
    virtual bool HandleEvent(THandlerEvent& event) = 0;

    bool Send(THandlerEvent event) { return HandleEvent(event); }
};

// Nothing is forwarded to the owner by itself: each descendant chooses what it reports upward.
class TOwnedPilexHandler : public TPilexHandler {
public:
    explicit TOwnedPilexHandler(TPilexHandler& owner) : Owner_(owner) {}

    TPilexHandler& Owner() const { return Owner_; }

private:
    TPilexHandler& Owner_;
};

}  // namespace core
