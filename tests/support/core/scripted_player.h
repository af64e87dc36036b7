#pragma once

#include <optional>

#include "core/board/arena.h"
#include "core/events/handler_event.h"
#include "core/solver/piece_driver.h"

namespace tests {

// Plays a board with the four steering commands alone. It keeps the stack flat and, while that is
// low, leaves the last column open, so that it clears anything from one row to four at a time.
class TScriptedPlayer {
public:
    explicit TScriptedPlayer(const core::TArena& arena) : Arena_(arena) {}

    // What it would press now; nothing while no piece is in play.
    std::optional<core::TEventId> NextCommand();

private:
    const core::TArena& Arena_;

    // What the plan was made for.
    core::TCellGrid<core::TCellValue> Cells_;
    const core::TPieceType* Type_ = nullptr;

    core::TPieceDriver Plan_;
    int Commands_ = 0;
};

}  // namespace tests
