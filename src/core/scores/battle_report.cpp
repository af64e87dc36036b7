/*
 * Ranks the players of a battle by survival time and works out what each place pays. AddPlayer
 * keeps the rows sorted, so a row's index is its place and the money follows from it.
 */
#include "core/scores/battle_report.h"

#include <algorithm>
#include <array>
#include <utility>

namespace core {
namespace {

constexpr int32_t kMoneyPerPlace = 50;

constexpr std::array<std::string_view, 4> kFinalStateTexts{"Still Playing", "Normal", "Abandoned",
                                                           "Orphan"};

}  // namespace

std::string_view FinalStateText(TFinalState state) {
    return kFinalStateTexts.at(static_cast<size_t>(state));
}

void TBattleReport::AddPlayer(TFinalInfo row) {
    // A time of 0 puts the player among the last rows and makes ExtraMoney show nothing for it.
    if (row.SurvivalTime < 0 || row.FinalState == TFinalState::Abandoned) {
        row.SurvivalTime = 0;
    }
    // Stops at the first row that did not last longer: with 90, 60 and 30 present, a new 60 goes
    // to index 1.
    const auto place = std::ranges::find_if(
        Rows_, [&](const TFinalInfo& other) { return other.SurvivalTime <= row.SurvivalTime; });
    Rows_.insert(place, std::move(row));
}

int TBattleReport::FindLocalRow() const {
    const auto row = std::ranges::find(Rows_, false, &TFinalInfo::IsRemote);
    return row == Rows_.end() ? -1 : static_cast<int>(row - Rows_.begin());
}

int32_t TBattleReport::GetLocalExtraMoney() const {
    const int row = FindLocalRow();
    return row < 0 ? 0 : PlaceMoney(row);
}

std::optional<int32_t> TBattleReport::ExtraMoney(int row) const {
    const TFinalInfo& info = Rows_.at(row);
    if (info.SurvivalTime == 0 || info.FinalState == TFinalState::StillPlaying) {
        return std::nullopt;
    }
    return PlaceMoney(row);
}

int32_t TBattleReport::PlaceMoney(int row) const {
    // Of three rows, the first pays 150 and the last 50. Each player added raises the sums of
    // those above.
    return (static_cast<int32_t>(Rows_.size()) - row) * kMoneyPerPlace;
}

}  // namespace core
