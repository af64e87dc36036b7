/*
 * Turns a finished game into its lasting effects: a network game becomes a battle report with
 * money and statistics, a local one a list of high scores if tracking is on. ReportResults reads
 * what it needs from the game and settles the player's profile at once, then posts closures that
 * own their copies of the results. Those closures run later from the mailbox, so they never look
 * at the players again.
 */
#include "core/game/game_results.h"

#include <utility>
#include <vector>

#include "core/game/game.h"
#include "core/game/game_window.h"
#include "core/game/network_game.h"
#include "core/players/local_player.h"
#include "core/players/remote_player.h"
#include "core/settings/current_config.h"

namespace core {
namespace {

// One who stays to watch has finished the battle, however the watching ends.
bool Abandoned(const TGame& game) {
    return game.UserAborted() && !game.Observing();
}

int32_t SurvivalTime(const TPlayerTiming& timing, int32_t withoutDeath) {
    // A DeathTick of 0 means that no death was recorded, and the caller chooses what that counts
    // as. A start at 1000 and a death at 61000 give 60000 ms.
    return timing.DeathTick == 0 ? withoutDeath
                                 : platform::TicksBetween(timing.StartTick, timing.DeathTick);
}

TFinalInfo LocalReportRow(const TGame& game, const TPlayerTiming& timing, const std::string& name) {
    return {.Name = name,
            .IsRemote = false,
            .SurvivalTime = SurvivalTime(timing, kSurvived),
            .FinalState = Abandoned(game) ? TFinalState::Abandoned : TFinalState::Normal};
}

TFinalState FinalState(TRemoteState state, bool userAborted) {
    switch (state) {
        case rsLeft:
            return TFinalState::Orphan;
        case rsQuit:
            return TFinalState::Abandoned;
        case rsDead:
            return TFinalState::Normal;
        default:
            return userAborted ? TFinalState::StillPlaying : TFinalState::Normal;
    }
}

// The player's state decides before the clock: one who is not out counts as survived even with a
// DeathTick set, and one who is out without a DeathTick gets 0.
TFinalInfo RemoteReportRow(const TGame& game, const TGravokRemotePlayer& player,
                           const TPlayerTiming& timing) {
    return {.Name = player.Data().Name,
            .IsRemote = true,
            .SurvivalTime = player.IsOut() ? SurvivalTime(timing, 0) : kSurvived,
            .FinalState = FinalState(player.RemoteState(), game.UserAborted())};
}

TBattleReport MakeReport(const TGame& game, const std::string& localName) {
    TBattleReport report;
    for (int index = 1; index <= game.PlayerCount(); ++index) {
        const TGravokRemotePlayer* remote = game.GetPlayer(index).AsRemote();
        const TPlayerTiming timing = game.GetPlayerTiming(index);
        report.AddPlayer(remote != nullptr ? RemoteReportRow(game, *remote, timing)
                                           : LocalReportRow(game, timing, localName));
    }
    return report;
}

}  // namespace

void TGameResults::ReportResults(const TGame& game) {
    if (game.Rules().Network) {
        ReportBattle(game);
    } else if (Context_.Config->General.TrackHighScores) {
        ReportLocalGame(game);
    }
}

void TGameResults::ReportLocalGame(const TGame& game) {
    std::vector<TFinalScore> scores;
    for (int index = 1; index <= game.PlayerCount(); ++index) {
        if (const TGravokLocalPlayer* player = game.GetPlayer(index).AsLocal()) {
            scores.push_back({player->Panel(), player->Scorer().Score()});
        }
    }
    Dialogs_.Post([this, mode = game.Mode(), scores = std::move(scores)] {
        GlobalScorer_.RecordHighScores(mode, scores);
    });
}

void TGameResults::ReportBattle(const TGame& game) {
    TPlayerConfigInfo& user = Context_.Config.Player();
    TBattleReport report = MakeReport(game, user.Name);
    // Abandoning forfeits the money, but the battle still enters the statistics below.
    if (!Abandoned(game)) {
        user.AddMoney(game.LocalPlayer()->Scorer().Earnings() + report.GetLocalExtraMoney());
    }
    // Must come before the post, which moves the report away.
    user.AddBattle(report.FindLocalRow(), game.PlayerCount());
    Dialogs_.Post([this, report = std::move(report)] { ShowNetworkReport(report); });
}

void TGameResults::ShowNetworkReport(const TBattleReport& report) {
    const TShellServices& shell = Context_.Shell;
    shell.ObservingTip.HideObservingTip();
    // Saved before the modal dialog, so the new money and statistics do not wait for the user to
    // close it.
    shell.Profile.SaveCurrentConfig();
    shell.ReportDialog.ShowNetworkReport(report);
    // Asked after the dialog, because the network may have stopped while it was open.
    if (shell.Network.Active()) {
        shell.Network.ReportShown();
    }
}

}  // namespace core
