#pragma once

#include <map>
#include <string>

#include "core/scores/score_table.h"
#include "core/settings/game_mode.h"
#include "platform/geometry.h"

namespace core {

struct TWinnerRequest {
    std::string Caption;  // the line that tells the side and the place
    std::string Name;     // what the name field holds at first

    // In main-window pixels: the dialog's top right corner when AlignRight, else its top left one.
    platform::TPoint Corner;
    bool AlignRight = false;
};

// The table of each of the three local modes.
using TScoreTables = std::map<TGameMode, TScoreTable>;

// Both dialogs are modal.
class DScoreDialogs {
public:
    virtual ~DScoreDialogs() = default;

    // Empty when the user cancels.
    virtual std::string AskWinnerName(const TWinnerRequest& request) = 0;

    // Opens on the page of `mode`, when that has one.
    virtual void ShowHighScores(const TScoreTables& tables, TGameMode mode) = 0;
};

}  // namespace core
