#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "transport/api/transport_api.h"
#include "transport/session/event_queue.h"
#include "transport/session/messages.h"

namespace transport {

struct TPlayerRecord {
    TPlayerNameMessage Name;
    platform::TBytes Data;
};

// The players of a session. Every copy is kept by the same messages, the sender's own too.
class TPlayers {
public:
    // Takes a message of the member `sender` about its player. Answers what the game is to be
    // told, or nothing when the message is of another kind or makes no sense now.
    std::optional<TSessionEvent> Apply(TPlayerId sender, const TMessage& message);

    // The messages that make the player known to a newcomer.
    std::vector<TMessage> Describe(TPlayerId id) const;

    const TPlayerRecord* Find(TPlayerId id) const;

    // By seniority, so the host's comes first.
    std::vector<TPlayerId> Ids() const;

private:
    std::map<TPlayerId, TPlayerRecord> Records_;
};

}  // namespace transport
