/*
 * Plays a board by searching on a worker thread and steering from a timer. StartSearch launches
 * the search, its result comes back through the mailbox, and MakeDriver turns it into a driver
 * that Tick asks for one command at a time.
 */
#include "core/solver/sim_engine.h"

namespace core {
namespace {

constexpr int kCommandInterval = 50;  // milliseconds

}  // namespace

TSimEngine::TSimEngine(TPilexHandler& frame, const TArena& arena, const TBoardContext& context)
    : Frame_(frame),
      Arena_(arena),
      PieceTypes_(context.Resources.PieceTypeList),
      Trace_("TrackFile", ".trk"),
      Timer_(context.Tickers.MakeSimpleTimer()),
      Results_(context.MainThread) {
    Timer_->SetInterval(kCommandInterval);
    Timer_->SetOnTimer([this] { Tick(); });
}

void TSimEngine::SetSuspended(bool suspended) {
    Suspended_ = suspended;
    if (suspended) {
        StopSearch();
    }
}

void TSimEngine::StartSearch(const TPieceType& type) {
    StopSearch();
    if (Suspended_) {
        return;
    }
    const TSolSearcher searcher(Arena_, type, PieceTypes_.IndexOfObject(type));
    // The assignment joins the thread of the previous search, so this waits until that one has
    // ended.
    Searcher_ = std::jthread([this, searcher, number = SearchNumber_] {
        // Execute runs on the worker while the capture is made; the body runs where the mailbox
        // delivers it.
        Results_.Post([this, number, solution = searcher.Execute()] {
            if (number == SearchNumber_) {
                MakeDriver(solution);
            }
        });
    });
}

// Raising the number makes results of earlier searches fail the comparison in StartSearch.
void TSimEngine::StopSearch() {
    ++SearchNumber_;
    Driver_.reset();
    Timer_->SetEnabled(false);
}

void TSimEngine::MakeDriver(const TSolution& solution) {
    Driver_ = TPieceDriver{.TargetCol = solution.Cell.Col, .TargetRotation = solution.Rotation};
    Timer_->SetEnabled(true);
    Trace_.Append(platform::AsBytes(solution.Trace));
}

void TSimEngine::Tick() {
    if (Driver_) {
        Frame_.Send({Driver_->NextCommand(*Arena_.Piece())});
    }
}

}  // namespace core
