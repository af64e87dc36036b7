#pragma once

#include "core/game/game.h"
#include "core/players/published_player_data.h"
#include "platform/message_boxes.h"

namespace netbattle {

// Raises EGravokNetworkError unless this game can join a host who has published these data. When
// the skills differ the user is asked, and the game takes the host's.
void CheckHost(const core::TPublishedPlayerData& host, core::TGame& game,
               platform::TMessageBoxes& boxes);

}  // namespace netbattle
