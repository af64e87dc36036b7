#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/board/panel_side.h"
#include "core/scores/score_dialogs.h"
#include "core/scores/score_files.h"
#include "core/settings/game_mode.h"
#include "platform/message_boxes.h"

namespace core {

class TCurrentConfig;
class TCurrentStyle;

// What the high-score tables use. All of it outlives the scorer.
struct TGlobalScorerContext {
    const TCurrentConfig& Config;  // whose name the left player is offered
    const TCurrentStyle& Style;
    DScoreDialogs& Dialogs;
    DScoreFiles& Files;
    platform::TMessageBoxes& Messages;
};

struct TFinalScore {
    TPanelSide Side;
    int32_t Score;
};

// Keeps the high-score tables of the local modes. A table is read from its file whenever it is
// needed, so that two programs started from one folder do not undo each other's entries.
class TGlobalScorer {
public:
    explicit TGlobalScorer(const TGlobalScorerContext& context) : Context_(context) {}
    TGlobalScorer(const TGlobalScorer&) = delete;
    TGlobalScorer& operator=(const TGlobalScorer&) = delete;

    // Tries once more to write what could not be saved.
    ~TGlobalScorer() { SaveTables(); }

    // Asks each player whose score enters the table for a name, then shows the tables.
    void RecordHighScores(TGameMode mode, std::vector<TFinalScore> scores);

    // Opens on the page of `mode`.
    void ShowHighScores(TGameMode mode);

private:
    // A file that cannot be read whole gives the entries before the damage.
    TScoreTable OpenTable(TGameMode mode);
    bool AddWinner(TGameMode mode, const TFinalScore& score);
    TWinnerRequest WinnerRequest(TPanelSide side, int rank) const;
    bool SaveTables();
    void KeepDamagedFile(TGameMode mode);

    TGlobalScorerContext Context_;
    TScoreTables Unsaved_;
    std::map<TGameMode, platform::TBytes> Damaged_;  // as read
};

}  // namespace core
