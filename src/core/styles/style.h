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
    std::string_view BackgroundSound{};   // empty for none
    std::string_view ObservingCaption{};  // over the right board once the local player is out
    bool BoldTickers = true;
    TTickerTiming GuardTiming{.LongestShortText = 40, .ShortExtra = 10, .LongExtra = -15};
    bool ShowsLivesOfNewTarget = true;

    constexpr const TStyleFacts& Facts() const { return StyleFacts(Id); }
    constexpr std::string_view Name() const { return Facts().Name; }
};

// The ornaments of the left and the right panel, in the styles whose layout has a place for them.
inline constexpr std::array<std::string_view, 2> kBullHeads{"LBullHead", "RBullHead"};

// By style id.
inline constexpr std::array kStyleStorage{
    TStyle{.Id = TStyleId::Mystic,
           .BackgroundSound = "MysticBackSound",
           .ObservingCaption = "Watching:"},
    TStyle{.Id = TStyleId::EatMe,
           .BoldTickers = false,
           .GuardTiming{},
           .ShowsLivesOfNewTarget = false},
    TStyle{.Id = TStyleId::Classic,
           .BackgroundSound = "ClassicBackSound",
           .ObservingCaption = "Watching:"},
    TStyle{.Id = TStyleId::Digital,
           .BackgroundSound = "DigitalBackSound",
           .ObservingCaption = "Observing:"},
};

constexpr const TStyle& GetStyle(TStyleId id) {
    return kStyleStorage.at(static_cast<size_t>(id));
}

// Without regard to letter case.
std::optional<TStyleId> FindStyleByName(std::string_view name);

}  // namespace core
