#pragma once

#include "core/game/game.h"
#include "netbattle/battle_link.h"
#include "netbattle/battle_services.h"
#include "netbattle/connection/connection_tracker.h"
#include "netbattle/streaming/mirrors.h"

namespace netbattle {

// What the organizer shares with its waiting room and its synchroniser.
struct TOrganizerContext {
    const TBattleServices& Services;
    const core::TCoreServices& Core;
    core::TCurrentConfig& Config;  // the logged-in user's
    core::TGame& Game;
    TBattleLink& Link;
    const TMirrors& Mirrors;
    TConnectionTracker& Tracker;
};

}  // namespace netbattle
