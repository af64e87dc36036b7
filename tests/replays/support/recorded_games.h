#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/frame/board_recording.h"

namespace tests {

// A recorded game and what it came to, as the text kept beside the recording.
struct TRecordedGame {
    std::string Name;  // of the files, "<name>.replay" and "<name>.outcome"
    core::TGameRecording Recording;
    std::string Outcome;
};

// Plays every kept game through, recording it: one in each local mode and a battle of three.
std::vector<TRecordedGame> PlayKeptGames();

// What replaying a recording comes to, in the words of its outcome file. Raises EReadError for a
// recording that cannot be replayed.
std::string ReplayOutcome(const core::TGameRecording& recording);

// The folder of the kept games in the source tree.
std::filesystem::path KeptGamesFolder();

}  // namespace tests
