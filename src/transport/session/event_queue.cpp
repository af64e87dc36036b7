/*
 * Keeps events in arrival order beside a count for each player, so CountOf need not walk the
 * queue. Push and Pop change both together, and a player whose count reaches zero loses the entry.
 */
#include "transport/session/event_queue.h"

#include <utility>

namespace transport {

void TEventQueue::Push(TSessionEvent event) {
    ++Counts_[event.Player];
    Events_.push_back(std::move(event));
}

std::optional<TSessionEvent> TEventQueue::Pop() {
    if (Events_.empty()) {
        return std::nullopt;
    }
    TSessionEvent event = std::move(Events_.front());
    Events_.pop_front();
    if (--Counts_[event.Player] == 0) {
        Counts_.erase(event.Player);
    }
    return event;
}

void TEventQueue::Discard(TEventKind kind) {
    Counts_.clear();
    // The exchange leaves Events_ empty before the loop, so Push can refill it in order.
    for (TSessionEvent& event : std::exchange(Events_, {})) {
        if (event.Kind != kind) {
            Push(std::move(event));
        }
    }
}

size_t TEventQueue::CountOf(TPlayerId player) const {
    const auto found = Counts_.find(player);
    return found == Counts_.end() ? 0 : found->second;
}

}  // namespace transport
