// Recorded games: read, written again, and replayed on mirrors as the kept games' test does.

#include "core/frame/board_recording.h"
#include "platform/files.h"
#include "tests/fuzz/frame/harness.h"
#include "tests/replays/support/recorded_games.h"

namespace fuzz {

std::vector<platform::TBytes> Seeds() {
    // The same board serves all modes, alone or in pairs. The watched one differs only in its
    // name.
    const core::TBoardRecording board{.Name = "left", .Seed = 5, .Events = {90, 0, 0, 0}};
    core::TBoardRecording watched = board;
    watched.Name = "Anna at Bert";
    return {core::EncodeRecording({.Mode = core::gmTraining, .Boards = {board}}),
            core::EncodeRecording({.Mode = core::gmHandToHand, .Boards = {board, board}}),
            core::EncodeRecording({.Mode = core::gmNetworkBattle, .Boards = {watched, board}}),
            platform::LoadFile(tests::KeptGamesFolder() / "training.replay")};
}

void Run(platform::TByteView input) {
    core::TGameRecording recording;
    if (Accepts([&] { recording = core::DecodeRecording(input); })) {
        // The recordings are compared, not their bytes, so an input may be encoded otherwise than
        // EncodeRecording would do it.
        Require(core::DecodeRecording(core::EncodeRecording(recording)) == recording,
                "a recording reads back as it was written");
        // A recording that decodes may still hold a game that cannot be played, so the replay may
        // refuse it too. Its outcome is not looked at.
        Accepts([&] { tests::ReplayOutcome(recording); });
    }
}

}  // namespace fuzz
