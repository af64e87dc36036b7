#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "core/board/arena.h"
#include "core/board/board_context.h"
#include "core/events/handler.h"
#include "core/solver/piece_driver.h"
#include "core/solver/sol_searcher.h"
#include "media/timing/ticker.h"
#include "platform/files.h"
#include "platform/mailbox.h"

namespace core {

// Lets the computer play a local board. It searches on a thread of its own, then sends one command
// on each tick of its timer.
class TSimEngine {
public:
    // The commands go to `frame`, like a player's, so that peers see them too. Raises EFileError
    // when the trace file cannot be made.
    TSimEngine(TPilexHandler& frame, const TArena& arena, const TBoardContext& context);

    const std::filesystem::path& TracePath() const { return Trace_.Path(); }

    // A suspended engine neither searches nor steers.
    void SetSuspended(bool suspended);

    // For the arena's piece, which must stay in play until StopSearch.
    void StartSearch(const TPieceType& type);
    void StopSearch();

private:
    void MakeDriver(const TSolution& solution);
    void Tick();

    TPilexHandler& Frame_;
    const TArena& Arena_;
    const TPieceTypeList& PieceTypes_;
    bool Suspended_ = false;
    uint32_t SearchNumber_ = 0;  // tells a late result from the one that is awaited
    std::optional<TPieceDriver> Driver_;
    platform::TPrivateFile Trace_;
    std::unique_ptr<media::TTicker> Timer_;
    platform::TMailbox Results_;
    std::jthread Searcher_;
};

}  // namespace core
