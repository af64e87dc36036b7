/*
 * Assembles the colours, effect settings and painters that make up the digital style. The
 * background painter comes from its own file, while the two here draw one piece cell as a chip and
 * one bomb frame as a number. Both lay shapes on the easel from the bottom up, so the order of
 * their calls matters. Neither keeps state: what they draw follows from the piece or the count
 * alone.
 */
#include "assets/styles/digital/circuit_board.h"
#include "assets/styles/relief/shapes.h"
#include "assets/styles/style_art.h"

namespace assets {
namespace {

// The signal that glows in a chip's window, so that the pieces differ in more than hue.
QPolygonF Signal(core::TUnitColour colour) {
    // clang-format off
    const std::array<QPolygonF, 8> shapes{{
        {{-4, 2.5}, {-2, 2.5}, {-2, -2.5}, {2, -2.5}, {2, 2.5}, {4, 2.5}},
        {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}, {-3, -3}},
        {{-3.5, 0}, {3.5, 0}},
        {{-2, -3.5}, {2.5, 0}, {-2, 3.5}},
        {{0, -3.8}, {3.8, 0}, {0, 3.8}, {-3.8, 0}, {0, -3.8}},
        {{0, -3.5}, {0, 3.5}},
        {{0, -3.5}, {3.8, 3}, {-3.8, 3}, {0, -3.5}},
        {{-3.5, 0}, {3.5, 0}, {0, 0}, {0, -3.5}, {0, 3.5}}}};
    // clang-format on
    return shapes.at(static_cast<size_t>(colour));
}

// The shapes are centred on the origin and built outwards in: pins, body, sunken window, a soft
// light, and on top the sign from Signal, so that colour is told by shape as well.
void PaintChip(const TEasel& easel, const TPieceModel& piece) {
    const QColor hue(piece.Hue);
    QPainterPath pins;
    // The bars cross in nine places. With Qt's default odd-even rule those crossings would become
    // holes.
    pins.setFillRule(Qt::WindingFill);
    for (const double along : {-5.5, 0.0, 5.5}) {
        // Each bar runs right through the chip from -11.7 to 11.7. The body laid later ends at
        // 9.9, so 1.8 stays visible as a pin at either end.
        pins.addRect(along - 1.4, -11.7, 2.8, 23.4);
        pins.addRect(-11.7, along - 1.4, 23.4, 2.8);
    }
    easel.Add(pins, QColor::fromHsv(hue.hue(), hue.saturation() / 2, 150),
              "satin rise=0.6 bevel=1");
    easel.Add(Box(Grown({}, 9.9), 2), hue, "enamel flat level base=1 rise=1.3 bevel=1.9 glow=0.22");
    easel.Add(Box(Grown({}, 7.8), 1.2), hue.darker(175), "satin flat rise=-0.6 bevel=0.8");
    easel.Add(Disc({}, 5.2), hue, "shine blur=5 glow=0.42");
    easel.Add(Line(Signal(piece.Colour), 1.8),
              QColor::fromHsv(hue.hue(), hue.saturation() / 3, 255), "paint glow=0.7");
}

// The count in seven bars, inside a frame of warning stripes.
void PaintCounter(const TEasel& easel, int count) {
    // Clockwise from the top, with the middle bar last. The place of a bar in this list is its bit
    // in kLitBars.
    constexpr std::array<QLineF, 7> kBars{{{-3, -6, 3, -6},
                                           {3.6, -5, 3.6, -1},
                                           {3.6, 1, 3.6, 5},
                                           {-3, 6, 3, 6},
                                           {-3.6, 1, -3.6, 5},
                                           {-3.6, -5, -3.6, -1},
                                           {-3, 0, 3, 0}}};
    // One mask for each count. For 1 it is 0x06, bits 1 and 2, the two bars on the right; 7 adds
    // bit 0, the top bar. A count outside the table makes `at` throw.
    constexpr std::array<unsigned, kBombFrames> kLitBars{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    easel.Draw("counter");
    for (size_t bar = 0; bar < kBars.size(); ++bar) {
        if ((kLitBars.at(count) >> bar & 1U) != 0) {
            easel.Add(Line({kBars.at(bar).p1(), kBars.at(bar).p2()}, 2.1), QColor(0xFF3828),
                      "glow=0.7");
        }
    }
}

}  // namespace

TStyleArt DigitalArt() {
    // Designated initialisers must keep the order in which the members are declared.
    return {.Folder = "digital",
            .UnitHues{0x3060FF, 0x20E0F0, 0xC8D0E0, 0x28E048, 0xE038F0, 0xFF2C3C, 0xFFE028,
                      0xFF8A1C, 0x586070, 0xFF70A8, 0x50B4FF, 0xB08418, 0xE8F4FF, 0xA8FF30},
            .PaintBackground = PaintCircuitBoard,
            .PaintPiece = PaintChip,
            .PaintBomb = PaintCounter,
            .Effects{.Fire{0x1C1060, 0x4028D8, 0x2880FF, 0x40D8FF, 0xC0FAFF, 0xFFFFFF},
                     .Spikes = 4,
                     .Mosaic = 3},
            .Tracker{.Plate{0x5A6678, "steel flat rise=3 bevel=2"},
                     .Rim{0x20E0FF, "rise=0.5 bevel=1 glow=0.3"},
                     .Plaque{0x040C14, "flat rise=-1 bevel=1"}},
            .SmallDecease{"..........", ".#.#..#.#.", "..#....#..", ".#.#..#.#.", "..........",
                          "...xxxx...", "..x....x..", ".x......x.", ".........."}};
}

}  // namespace assets
