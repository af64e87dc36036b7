#pragma once

#include <string>
#include <vector>

#include "core/board/arena.h"

// Boards as text, one string for each row from the top down:
//     . empty   # plain   o ball   b bomb or mine   * exploding   a acid drop   m melt
namespace tests {

using Rows = std::vector<std::string>;

// Replaces the lowest rows. Only empty, plain and ball cells can be written.
void SetBottomRows(core::TArena& arena, const Rows& rows);

Rows BottomRows(const core::TArena& arena, int count = core::kBoardRows);

// What is wrong with the arena's own bookkeeping; empty when nothing is.
std::string BoardFault(const core::TArena& arena);

}  // namespace tests
