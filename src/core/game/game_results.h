#pragma once

#include "core/game/game_context.h"
#include "core/scores/battle_report.h"
#include "core/scores/global_scorer.h"
#include "platform/mailbox.h"

namespace core {

class TCurrentConfig;
class TCurrentStyle;
class TGame;

// What the results use. All of it outlives the game.
struct TResultsContext {
    TCurrentConfig& Config;
    const TCurrentStyle& Style;
    const TShellServices& Shell;
    platform::TMessageBoxes& Messages;
    platform::TMainThread& MainThread;
};

// What comes of a finished game: high scores, or a battle's report, earnings and statistics.
class TGameResults {
public:
    explicit TGameResults(const TResultsContext& context)
        : Context_(context),
          GlobalScorer_({.Config = context.Config,
                         .Style = context.Style,
                         .Dialogs = context.Shell.ScoreDialogs,
                         .Files = context.Shell.ScoreFiles,
                         .Messages = context.Messages}),
          Dialogs_(context.MainThread) {}

    // Settles the game now. Its dialogs follow from the message loop, and no longer need the game.
    void ReportResults(const TGame& game);

    // Runs the dialogs that are still to come.
    void ShowPending() { Dialogs_.DeliverPending(); }

    void ShowHighScores(TGameMode mode) { GlobalScorer_.ShowHighScores(mode); }

private:
    void ReportLocalGame(const TGame& game);
    void ReportBattle(const TGame& game);
    void ShowNetworkReport(const TBattleReport& report);

    TResultsContext Context_;
    TGlobalScorer GlobalScorer_;
    platform::TMailbox Dialogs_;
};

}  // namespace core
