#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/tables/style_facts.h"

namespace core {

// How many dispatcher ticks a ticker shows a text: its length, and something extra.
struct TTickerTiming {
    int LongestShortText = 0;  // characters
    int ShortExtra = 0;
    int LongExtra = 0;

    constexpr int Duration(int length) const {
        return std::max(1, length + (length <= LongestShortText ? ShortExtra : LongExtra));
    }
};

// How a style behaves. Its libraries and colours are its Facts, its placements its StyleLayout.
struct TStyle {
    TStyleId Id;

    std::string_view ObservingCaption{};  // over the right board once the local player is out
    bool ShowsLivesOfNewTarget = true;
    bool BoldTickers = true;
    TTickerTiming GuardTiming{.LongestShortText = 40, .ShortExtra = 10, .LongExtra = -15};

    std::string_view BackgroundSound{};  // empty for none
    bool BombHasFuse = false;            // otherwise it ticks
    bool HasOwnExplosion = false;

    constexpr const TStyleFacts& Facts() const { return StyleFacts(Id); }
    constexpr std::string_view Name() const { return Facts().Name; }
};

// By style id.
inline constexpr std::array kStyleStorage{
    TStyle{.Id = TStyleId::Mystic,
           .ObservingCaption = "Watching:",
           .BackgroundSound = "MysticBackSound",
           .BombHasFuse = true},
    TStyle{.Id = TStyleId::EatMe,
           .ShowsLivesOfNewTarget = false,
           .BoldTickers = false,
           .GuardTiming{}},
    TStyle{.Id = TStyleId::Classic,
           .ObservingCaption = "Watching:",
           .BackgroundSound = "ClassicBackSound"},
    TStyle{.Id = TStyleId::Digital,
           .ObservingCaption = "Observing:",
           .BackgroundSound = "DigitalBackSound",
           .HasOwnExplosion = true},
};

constexpr const TStyle& GetStyle(TStyleId id) {
    return kStyleStorage.at(static_cast<size_t>(id));
}

// Without regard to letter case.
std::optional<TStyleId> FindStyleByName(std::string_view name);

}  // namespace core
