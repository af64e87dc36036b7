#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/tables/style_facts.h"
#include "core/tables/window_sizes.h"
#include "platform/geometry.h"

namespace core {

// Text colours, as 0x00BBGGRR.
constexpr std::uint32_t kYellowText = 0x00FFFF;
constexpr std::uint32_t kLimeText = 0x00FF80;
constexpr std::uint32_t kRedText = 0x0000FF;
constexpr std::uint32_t kWhiteText = 0xFFFFFF;

enum class TLabelAlignment { Left, Right, Centred };

// The placement of one text label on the main window.
struct TLabelInfo {
    bool AutoSize = false;
    TLabelAlignment Alignment = TLabelAlignment::Centred;
    std::uint32_t Colour = kYellowText;
    int FontHeight = 0;  // Negative: the height of the characters, in pixels.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr platform::TRect Bounds() const {
        return platform::MakeBounds(Left, Top, Width, Height);
    }
};

constexpr std::size_t kMaxTrackers = 5;

// The place of one tracker alone, then those of two, and so on up to kMaxTrackers.
using TTrackerPositions = std::array<platform::TPoint, kMaxTrackers*(kMaxTrackers + 1) / 2>;

// Where tracker `index` (from 0) stands when `count` trackers are shown.
constexpr platform::TPoint TrackerPosition(const TTrackerPositions& positions, std::size_t count,
                                           std::size_t index) {
    return positions.at(count * (count - 1) / 2 + index);
}

// Top-left corners, in main-window pixels.
struct TLayoutInfo {
    platform::TPoint LeftBoard;
    platform::TPoint RightBoard;
    TTrackerPositions Trackers;
};

// The box of a couple tracker. The rectangles are pixels inside it.
struct TTrackerInfo {
    platform::TSize Size;
    platform::TRect Board1;
    platform::TRect Board2;
    platform::TRect Caption1;
    platform::TRect Caption2;
};

// What belongs to one of the two screen panels.
struct TSideLayout {
    TLabelInfo Value;
    std::optional<TLabelInfo> Caption{};
    TLabelInfo Ticker;  // Its colour is that of the lives and sent-weapon texts.
    std::optional<platform::TPoint> BullHead{};  // In panel pixels.
};

// Where a style puts everything, at one window size.
struct TStyleLayout {
    TLayoutInfo Layout;
    TTrackerInfo Tracker;
    std::array<TSideLayout, 2> Sides;  // Left, right.
    std::optional<TLabelInfo> StyleTicker{};
};

const TStyleLayout& StyleLayout(TStyleId style, TWindowSize size);

}  // namespace core
