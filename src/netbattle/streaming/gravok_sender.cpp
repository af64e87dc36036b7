/*
 * Stamps a local board's streamed events with the current tick number and hands them to the
 * broadcast callback, while evStart only resets the number.
 */
#include "netbattle/streaming/gravok_sender.h"

#include <utility>

#include "netbattle/messages/piped_frame.h"

namespace netbattle {

TGravokSender::TGravokSender(TBroadcast broadcast) : Broadcast_(std::move(broadcast)) {}

void TGravokSender::HandleEvent(const core::THandlerEvent& event) {
    const bool plainPlay = event.Id == core::evAttack && event.Attack().WeaponId == core::wiDefault;
    if (event.Id == core::evStart) {
        TickNumber_ = 0;
    } else if (core::IsStreamed(event.Id) && !plainPlay) {
        SendEvent(event);
    }
}

void TGravokSender::Tick() {
    // Sent before the count moves on, so the marker carries the same number as the events it
    // closes.
    SendEvent({core::evStreamTick});
    TickNumber_ = CountOn(TickNumber_, 1);
}

void TGravokSender::SendEvent(const core::THandlerEvent& event) {
    Broadcast_({.Kind = TM_GameEvents, .Tick = TickNumber_, .Event = event});
}

}  // namespace netbattle
