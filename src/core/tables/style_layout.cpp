/*
 * Holds the fixed placement of boards, trackers, labels and tickers for each style at both window
 * sizes, as compile-time tables. Small helpers fill in what the entries have in common, and
 * StyleLayout picks one entry by style and size. Optional parts that a style leaves out stay
 * empty, and TStylist then skips them.
 */
#include "core/tables/style_layout.h"

namespace core {
namespace {

using enum TLabelAlignment;
using enum TWindowSize;
using platform::TPoint;

using TTrackerColumns = std::array<int, TTrackerPositions{}.size()>;

// Gives every tracker of a style the same top. The columns follow the order that TrackerPosition
// expects: one entry for a single tracker, then two, three, four and five, 15 in all. A list that
// is too short still compiles, and its missing columns become 0.
constexpr TTrackerPositions TrackerRow(int top, const TTrackerColumns& columns) {
    TTrackerPositions positions;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions.at(i) = {columns.at(i), top};
    }
    return positions;
}

// Label boxes are written as left, top, width and height. The rectangles of a tracker are left,
// top, right and bottom instead: {98, 3, 118, 39} is 20 wide and 36 high.
struct TBounds {
    int Left;
    int Top;
    int Width;
    int Height;
};

// The font height comes from the window size, not from the box, so a box must be tall enough for
// it. The colour stays the default yellow.
constexpr TLabelInfo Label(TWindowSize size, TBounds bounds, TLabelAlignment alignment = Centred) {
    return {.Alignment = alignment,
            .FontHeight = WindowMetrics(size).FontHeight,
            .Left = bounds.Left,
            .Top = bounds.Top,
            .Width = bounds.Width,
            .Height = bounds.Height};
}

// Lime unless the style passes another colour, as EatMe does with red.
constexpr TLabelInfo Ticker(TWindowSize size, TBounds bounds, std::uint32_t colour = kLimeText) {
    TLabelInfo label = Label(size, bounds);
    label.Colour = colour;
    return label;
}

// clang-format off
constexpr TTrackerColumns kWideColumns{
    327,  249, 406,  170, 327, 484,  92, 249, 406, 563,  14, 171, 328, 485, 642};
// Neighbours are 156 pixels apart, which leaves a gap of 15 between trackers 141 wide. A wider
// tracker needs new columns once it exceeds the step.
constexpr TTrackerColumns kNarrowColumns{
    327,  251, 407,  173, 329, 485,  95, 251, 407, 563,  17, 173, 329, 485, 641};
// A step of 126 with trackers 116 wide leaves 10 pixels between them.
constexpr TTrackerColumns kSmallMysticColumns{
    262,  199, 325,  136, 262, 388,  73, 199, 325, 451,  10, 136, 262, 388, 514};
// The same step of 126, but the compact tracker is 122 wide, so only 4 pixels remain.
constexpr TTrackerColumns kCompactColumns{
    259,  196, 322,  133, 259, 385,  70, 196, 322, 448,   7, 133, 259, 385, 511};

// As tall as the small window allows, so that its mini-boards keep two whole pixels per cell.
constexpr TTrackerInfo kCompactTracker{
    {122, 42}, {4, 3, 24, 39}, {98, 3, 118, 39}, {28, 5, 92, 19}, {30, 23, 94, 37}};

// Its mini-boards are 16 by 28 pixels; those of all the other layouts are 20 by 36.
constexpr TStyleLayout kSmallMystic{
    .Layout{{40, 94}, {420, 94}, TrackerRow(440, kSmallMysticColumns)},
    .Tracker{{116, 35}, {4, 3, 20, 31}, {97, 3, 113, 31}, {26, 18, 84, 32}, {33, 1, 91, 14}},
    .Sides{{{.Value = Label(Small, {271, 44, 48, 14}),
             .Caption = Label(Small, {271, 24, 46, 14}),
             .Ticker = Ticker(Small, {40, 447, 190, 28}),
             .BullHead = TPoint{65, 0}},
            {.Value = Label(Small, {332, 44, 48, 14}),
             .Caption = Label(Small, {334, 24, 46, 14}),
             .Ticker = Ticker(Small, {420, 447, 190, 28}),
             .BullHead = TPoint{89, 0}}}}};

// The Mystic layouts are the only ones with bull heads, whose points count from the panel's corner
// and not from the window's.
constexpr TStyleLayout kLargeMystic{
    .Layout{{50, 110}, {522, 110}, TrackerRow(552, kWideColumns)},
    .Tracker{{145, 44}, {4, 4, 24, 40}, {121, 4, 141, 40}, {34, 24, 104, 39}, {40, 3, 110, 18}},
    .Sides{{{.Value = Label(Large, {338, 55, 61, 16}),
             .Caption = Label(Large, {338, 32, 57, 16}),
             .Ticker = Ticker(Large, {30, 555, 280, 44}),
             .BullHead = TPoint{82, 0}},
            {.Value = Label(Large, {415, 55, 61, 16}),
             .Caption = Label(Large, {419, 32, 57, 16}),
             .Ticker = Ticker(Large, {500, 555, 280, 44}),
             .BullHead = TPoint{116, 0}}}}};

// EatMe has no captions, and its two values stand one above the other, at tops 64 and 96. It is
// the only style with a StyleTicker, so only here does TStylist show the texts for start, pause,
// resumption and abort. That ticker is made with Label and is therefore yellow, unlike the red
// side tickers.
constexpr TStyleLayout kSmallEatMe{
    .Layout{{64, 71}, {375, 71}, TrackerRow(436, kCompactColumns)},
    .Tracker = kCompactTracker,
    .Sides{{{.Value = Label(Small, {288, 64, 80, 17}),
             .Ticker = Ticker(Small, {24, 440, 224, 35}, kRedText)},
            {.Value = Label(Small, {288, 96, 80, 17}),
             .Ticker = Ticker(Small, {396, 440, 224, 35}, kRedText)}}},
    .StyleTicker = Label(Small, {264, 184, 102, 44})};

constexpr TStyleLayout kLargeEatMe{
    .Layout{{80, 89}, {467, 89}, TrackerRow(554, kWideColumns)},
    .Tracker{{145, 44}, {5, 4, 25, 40}, {120, 4, 140, 40}, {30, 5, 112, 20}, {33, 24, 115, 39}},
    .Sides{{{.Value = Label(Large, {360, 80, 100, 21}),
             .Ticker = Ticker(Large, {30, 550, 280, 44}, kRedText)},
            {.Value = Label(Large, {360, 120, 100, 21}),
             .Ticker = Ticker(Large, {495, 550, 280, 44}, kRedText)}}},
    .StyleTicker = Label(Large, {288, 230, 233, 44})};

// Each caption sits 14 pixels above its value, exactly the height of its box, so the two touch
// without overlapping.
constexpr TStyleLayout kSmallClassic{
    .Layout{{73, 76}, {372, 76}, TrackerRow(436, kCompactColumns)},
    .Tracker = kCompactTracker,
    .Sides{{{.Value = Label(Small, {203, 27, 69, 14}),
             .Caption = Label(Small, {203, 13, 69, 14}),
             .Ticker = Ticker(Small, {60, 443, 212, 28})},
            {.Value = Label(Small, {358, 27, 69, 14}),
             .Caption = Label(Small, {358, 13, 69, 14}),
             .Ticker = Ticker(Small, {362, 443, 212, 28})}}}};

constexpr TStyleLayout kLargeClassic{
    .Layout{{90, 91}, {464, 91}, TrackerRow(550, kNarrowColumns)},
    .Tracker{{141, 44}, {5, 4, 25, 40}, {116, 4, 136, 40}, {30, 3, 92, 18}, {50, 26, 112, 41}},
    .Sides{{{.Value = Label(Large, {253, 35, 87, 16}),
             .Caption = Label(Large, {253, 17, 87, 16}),
             .Ticker = Ticker(Large, {75, 555, 258, 31})},
            {.Value = Label(Large, {448, 35, 87, 16}),
             .Caption = Label(Large, {448, 17, 87, 16}),
             .Ticker = Ticker(Large, {457, 555, 258, 31})}}}};

// The left texts are aligned right and the right ones left, so both keep to the middle of the
// window: the left box ends at 273 and the right one starts at 358.
constexpr TStyleLayout kSmallDigital{
    .Layout{{85, 70}, {360, 70}, TrackerRow(436, kCompactColumns)},
    .Tracker = kCompactTracker,
    .Sides{{{.Value = Label(Small, {199, 27, 74, 14}, Right),
             .Caption = Label(Small, {199, 13, 74, 14}, Right),
             .Ticker = Ticker(Small, {60, 440, 215, 31})},
            {.Value = Label(Small, {358, 27, 75, 14}, Left),
             .Caption = Label(Small, {358, 13, 75, 14}, Left),
             .Ticker = Ticker(Small, {365, 440, 215, 31})}}}};

constexpr TStyleLayout kLargeDigital{
    .Layout{{105, 82}, {449, 82}, TrackerRow(550, kNarrowColumns)},
    .Tracker{{141, 44}, {5, 4, 25, 40}, {116, 4, 136, 40}, {40, 3, 95, 18}, {48, 26, 106, 41}},
    .Sides{{{.Value = Label(Large, {253, 35, 87, 16}, Right),
             .Caption = Label(Large, {253, 17, 87, 16}, Right),
             .Ticker = Ticker(Large, {87, 551, 248, 31})},
            {.Value = Label(Large, {448, 35, 87, 16}, Left),
             .Caption = Label(Large, {448, 17, 87, 16}, Left),
             .Ticker = Ticker(Large, {463, 551, 248, 31})}}}};
// clang-format on

// By style, then by window size.
constexpr std::array kLayouts{
    std::array{kSmallMystic, kLargeMystic},
    std::array{kSmallEatMe, kLargeEatMe},
    std::array{kSmallClassic, kLargeClassic},
    std::array{kSmallDigital, kLargeDigital},
};

}  // namespace

// Both enums serve as indexes, so the rows of kLayouts must keep the order of TStyleId and
// TWindowSize. A value outside the table makes at() throw. The reference points to a constant with
// static storage, so callers may keep it.
const TStyleLayout& StyleLayout(TStyleId style, TWindowSize size) {
    return kLayouts.at(static_cast<std::size_t>(style)).at(static_cast<std::size_t>(size));
}

}  // namespace core
