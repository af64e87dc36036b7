/*
 * Assembles the picnic style: its colours, finishes and effects, a painter for the pieces and one
 * for the bomb. Pieces are ready figures picked by colour, while the bomb is a figure with a dial
 * drawn over it.
 */
#include "assets/styles/eatme/picnic_table.h"
#include "assets/styles/relief/shapes.h"
#include "assets/styles/style_art.h"

namespace assets {
namespace {

void PaintFood(const TEasel& easel, const TPieceModel& piece) {
    // By core::TUnitColour.
    constexpr std::array kFoods{"blueberries", "doughnut", "mushroom", "peas",
                                "jelly",       "sausage",  "cheese",   "carrots"};
    easel.Draw(kFoods.at(static_cast<size_t>(piece.Colour)));
}

// A kitchen timer whose red wedge shrinks.
void PaintTimer(const TEasel& easel, int count) {
    // The half keeps the wedge from being empty or a full circle: with ten frames, count 0 gives
    // 18 degrees and count 9 gives 342.
    const double degrees = 360.0 * (count + 0.5) / kBombFrames;
    easel.Draw("timer");
    easel.Relief.Placed(At({0, 1}), [&] {
        easel.Add(Wedge(6.2, degrees), QColor(0xF01818), "paint");
        // The hand is turned by the same angle that the wedge spans, so the two must share
        // `degrees`.
        easel.Add(At({}, 1, degrees).map(Line({{0, 1}, {0, -6}}, 1.8)), QColor(0x181418),
                  "rise=1 bevel=1");
    });
}

}  // namespace

TStyleArt EatMeArt() {
    return {
        .Folder = "eatme",
        .UnitHues{0x4866D8, 0x58D4E4, 0xC8C0B8, 0x62B830, 0xD83AA8, 0xD0382A, 0xFAD040, 0xF67E1A,
                  0x6E4226, 0x9AA020, 0xFF5A1E, 0x6A7080, 0xFFF4F0, 0xC8F428},
        .PaintBackground = PaintPicnicTable,
        .PaintPiece = PaintFood,
        .PaintBomb = PaintTimer,
        .Effects{.Fire{0x6A4630, 0xC03A14, 0xF8781C, 0xFFC840, 0xFFF0B8, 0xFFFFFF}, .Spikes = 5},
        .Tracker{.Plate{0xD8A868, "wood rise=3 bevel=2.5"},
                 .Rim{0xA8A8B0, "chrome rise=1.2 bevel=1.1"},
                 .Plaque{0x16181A, "slate flat rise=-1 bevel=1"}},
        .SmallDecease{"..........", "..........", "..#.#..##.", "#.#.#.####", "#######x##",
                      "#.#.#.####", "..#.#..##.", "..........", ".........."}};
}

}  // namespace assets
