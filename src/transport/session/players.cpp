/*
 * Keeps one record for each player, which only messages under that player's id can change through
 * Apply. A record lives from the created message to the destroyed one, and outside that span Apply
 * answers nothing. Describe turns a record back into messages that rebuild it in another copy.
 */
#include "transport/session/players.h"

namespace transport {

std::optional<TSessionEvent> TPlayers::Apply(TPlayerId sender, const TMessage& message) {
    using enum TEventKind;
    const auto record = Records_.find(sender);
    if (record == Records_.end()) {
        if (!std::holds_alternative<TPlayerCreatedMessage>(message)) {
            return std::nullopt;
        }
        Records_[sender] = {};
        return TSessionEvent{.Kind = PlayerCreated, .Player = sender};
    }
    // Game data leaves the record alone; it only needs a sender that has a player.
    if (const auto* game = std::get_if<TGameMessage>(&message)) {
        return TSessionEvent{.Kind = DataReceived, .Player = sender, .Data = game->Data};
    }
    if (const auto* data = std::get_if<TPlayerDataMessage>(&message)) {
        record->second.Data = data->Data;
        return TSessionEvent{.Kind = PlayerDataChanged, .Player = sender};
    }
    if (const auto* name = std::get_if<TPlayerNameMessage>(&message)) {
        record->second.Name = *name;
        return TSessionEvent{.Kind = PlayerNameChanged, .Player = sender};
    }
    if (std::holds_alternative<TPlayerDestroyedMessage>(message)) {
        Records_.erase(record);
        return TSessionEvent{.Kind = PlayerDestroyed, .Player = sender};
    }
    // Reached by a second created message, which must not clear the record, and by kinds that are
    // not about a player.
    return std::nullopt;
}

std::vector<TMessage> TPlayers::Describe(TPlayerId id) const {
    const TPlayerRecord* record = Find(id);
    if (record == nullptr) {
        return {};
    }
    // The created message must lead, since Apply ignores a name or data for an unknown player.
    return {TPlayerCreatedMessage{}, record->Name, TPlayerDataMessage{record->Data}};
}

const TPlayerRecord* TPlayers::Find(TPlayerId id) const {
    const auto found = Records_.find(id);
    return found == Records_.end() ? nullptr : &found->second;
}

std::vector<TPlayerId> TPlayers::Ids() const {
    std::vector<TPlayerId> ids;
    ids.reserve(Records_.size());
    for (const auto& [id, record] : Records_) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace transport
