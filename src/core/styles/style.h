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

// The last letters of the names of a cross's blocks.
constexpr std::string_view kCrossLetters = "BCEFHIKL";

// The ornaments of the left and the right panel, in the styles whose layout has a place for them.
inline constexpr std::array<std::string_view, 2> kBullHeads{"LBullHead", "RBullHead"};

// How a style behaves. Its libraries and colours are its Facts, its placements its StyleLayout.
struct TStyle {
    TStyleId Id;

    std::string_view ObservingCaption{};  // over the right board once the local player is out
    bool ShowsLivesOfNewTarget = true;
    bool BoldTickers = true;
    TTickerTiming GuardTiming{.LongestShortText = 40, .ShortExtra = 10, .LongExtra = -15};

    // Each block of a piece has a picture of its own in each rotation. Those of a cross are named
    // by the word, the rotation and a letter.
    bool JoinedCells = false;
    std::string_view CrossImageWord = "Cross";
    std::string_view CrossImageLetters = kCrossLetters;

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
           .JoinedCells = true,
           .BackgroundSound = "MysticBackSound",
           .BombHasFuse = true},
    TStyle{.Id = TStyleId::EatMe,
           .ShowsLivesOfNewTarget = false,
           .BoldTickers = false,
           .GuardTiming{},
           .JoinedCells = true,
           .CrossImageWord = "N",
           .CrossImageLetters = "ADEFHIJM"},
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
