#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class TFinalState : uint8_t { StillPlaying, Normal, Abandoned, Orphan };

std::string_view FinalStateText(TFinalState state);

// The survival time of a player who was alive at the end.
constexpr int32_t kSurvived = std::numeric_limits<int32_t>::max();

struct TFinalInfo {
    std::string Name;
    bool IsRemote = false;
    int32_t SurvivalTime = 0;  // milliseconds; 0 when unknown
    TFinalState FinalState = TFinalState::StillPlaying;

    friend bool operator==(const TFinalInfo&, const TFinalInfo&) = default;
};

// The outcome of a network battle. Rows count from 0; row 0 is first place.
class TBattleReport {
public:
    // The longest survival comes first, and among equals the row added last.
    void AddPlayer(TFinalInfo row);

    const std::vector<TFinalInfo>& Rows() const { return Rows_; }

    // -1 when there is none.
    int FindLocalRow() const;

    // What the local player's place pays; 0 without a local row.
    int32_t GetLocalExtraMoney() const;

    // What the report shows for a row: nothing while the row's place is not certain.
    std::optional<int32_t> ExtraMoney(int row) const;

private:
    int32_t PlaceMoney(int row) const;

    std::vector<TFinalInfo> Rows_;
};

}  // namespace core
