#pragma once

#include "core/scores/score_dialogs.h"
#include "core/scores/score_files.h"

// What the game is given in place of the parts that are not connected yet.
namespace shell {

struct TNoScores final : core::DScoreDialogs, core::DScoreFiles {
    std::string AskWinnerName(const core::TWinnerRequest&) override { return {}; }
    void ShowHighScores(const core::TScoreTables&, core::TGameMode) override {}
    platform::TBytes Load(const std::string&) override { return {}; }
    void Save(const std::string&, platform::TByteView) override {}
};

}  // namespace shell
