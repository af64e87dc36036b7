#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>

#include "platform/bytes.h"
#include "transport/api/transport_api.h"

namespace transport {

enum class TEventKind {
    PlayerCreated,
    PlayerDestroyed,
    BecameHost,
    SessionLost,
    PlayerDataChanged,
    PlayerNameChanged,
    DataReceived,
};

struct TSessionEvent {
    TEventKind Kind = TEventKind::SessionLost;
    TPlayerId Player = 0;     // whom it is about, or the sender
    TPlayerId Addressee = 0;  // of received data
    platform::TBytes Data;
};

// What the game has not been told yet.
class TEventQueue {
public:
    void Push(TSessionEvent event);
    std::optional<TSessionEvent> Pop();
    void Discard(TEventKind kind);

    size_t Count() const { return Events_.size(); }
    size_t CountOf(TPlayerId player) const;

private:
    std::deque<TSessionEvent> Events_;
    std::map<TPlayerId, size_t> Counts_;
};

}  // namespace transport
