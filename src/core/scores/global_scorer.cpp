/*
 * Carries high-score tables between their files, the dialogs and memory. A new entry goes into a
 * copy of the table in Unsaved_, and ShowHighScores writes those copies out before it shows
 * anything. A copy that cannot be written stays there, takes precedence over the file, and is
 * tried again at the next save. The bytes of a damaged file wait in Damaged_ until a save has put
 * them aside.
 */
#include "core/scores/global_scorer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/scores/score_files.h"
#include "core/settings/current_config.h"
#include "core/styles/current_style.h"

namespace core {
namespace {

constexpr int kWinnerCaptionFormat = 81;
constexpr int kWinnerCaptionTail = 82;
constexpr std::string_view kDamagedSuffix = ".damaged";

// The mode must have a table.
std::string FileName(TGameMode mode) {
    return ModeRules(mode).ScoreFile;
}

}  // namespace

void TGlobalScorer::RecordHighScores(TGameMode mode, std::vector<TFinalScore> scores) {
    // Meant: of two equal scores, the later player's is asked for first.
    std::ranges::reverse(scores);
    // Highest first, so that no higher score of the same game later pushes down the place that a
    // caption has named.
    std::ranges::stable_sort(scores, std::greater{}, &TFinalScore::Score);
    bool added = false;
    for (const TFinalScore& score : scores) {
        // AddWinner stands on the left because || would skip it once added is true, and the next
        // player would not be asked.
        added = AddWinner(mode, score) || added;
    }
    if (added) {
        ShowHighScores(mode);
    }
}

void TGlobalScorer::ShowHighScores(TGameMode mode) {
    if (!SaveTables()) {  // the message is spelt as meant: players know it so
        Context_.Messages.Show(platform::TMessageKind::Information, "Could'nt save Score Table");
    }
    TScoreTables tables;
    for (const TModeRules& rules : kModeRules) {
        // A mode without a file must not reach FileName, which builds a string from this pointer.
        if (rules.ScoreFile != nullptr) {
            tables.emplace(rules.Mode, OpenTable(rules.Mode));
        }
    }
    Context_.Dialogs.ShowHighScores(tables, mode);
}

TScoreTable TGlobalScorer::OpenTable(TGameMode mode) {
    // The file still lacks these entries. Reading it instead would lose the first player's entry
    // when the second one's is added.
    if (const auto unsaved = Unsaved_.find(mode); unsaved != Unsaved_.end()) {
        return unsaved->second;
    }
    platform::TBytes file;
    try {
        file = Context_.Files.Load(FileName(mode));
    } catch (const std::exception&) {
        return {};
    }
    try {
        // An earlier copy no longer counts, since the file has just been read afresh; if it is
        // still damaged, its bytes are stored again below.
        Damaged_.erase(mode);
        return ReadScoreFile(file);
    } catch (const std::exception&) {
        // Must come before the bytes are moved into Damaged_.
        TScoreTable salvaged = SalvageScoreFile(file);
        Damaged_.insert_or_assign(mode, std::move(file));
        return salvaged;
    }
}

bool TGlobalScorer::AddWinner(TGameMode mode, const TFinalScore& score) {
    TScoreTable table = OpenTable(mode);
    if (!table.Qualifies(score.Score)) {
        return false;
    }
    std::string name =
        Context_.Dialogs.AskWinnerName(WinnerRequest(score.Side, table.GetRank(score.Score)));
    if (name.empty()) {
        return false;
    }
    table = OpenTable(mode);  // the dialog may have stood open for long
    table.Insert({std::move(name), score.Score});
    Unsaved_.insert_or_assign(mode, std::move(table));
    return true;
}

TWinnerRequest TGlobalScorer::WinnerRequest(TPanelSide side, int rank) const {
    const TCurrentStyle& style = Context_.Style;
    const bool left = side == TPanelSide::Left;
    std::string caption = style.FormatString(
        kWinnerCaptionFormat, {left ? "Left Player" : "Right Player", std::to_string(rank + 1),
                               style.LoadString(kWinnerCaptionTail)});
    const TLayoutInfo& layout = style.GetLayout().Layout;
    if (left) {
        return {.Caption = std::move(caption),
                .Name = Context_.Config.Player().Name,
                .Corner = layout.LeftBoard};
    }
    // The corner is the board's top right one: a board at x 400 that is 200 wide puts the dialog's
    // right edge at 600.
    return {.Caption = std::move(caption),
            .Name = "",
            .Corner = layout.RightBoard + platform::TPoint{style.Metrics().BoardSize().Width, 0},
            .AlignRight = true};
}

bool TGlobalScorer::SaveTables() {
    // Tables that were written are dropped and the others stay, so one failure does not stop the
    // rest.
    std::erase_if(Unsaved_, [&](const TScoreTables::value_type& table) {
        try {
            // Comes before the save that replaces the damaged file. If it raises, that file is
            // left as it was and the table stays unsaved.
            KeepDamagedFile(table.first);
            Context_.Files.Save(FileName(table.first), WriteScoreFile(table.second));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
    return Unsaved_.empty();
}

// Beside the new one, for whatever could not be read from it.
void TGlobalScorer::KeepDamagedFile(TGameMode mode) {
    if (const auto damaged = Damaged_.find(mode); damaged != Damaged_.end()) {
        Context_.Files.Save(FileName(mode).append(kDamagedSuffix), damaged->second);
        // Reached only after the copy is written; a failed save keeps the bytes for the next try.
        Damaged_.erase(damaged);
    }
}

}  // namespace core
