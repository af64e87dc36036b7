/*
 * Assembles the temple style and paints its pieces and its bomb. A piece is drawn whole, since
 * SlabOutline joins its cells into one outline that PaintSlab uses at several insets for the
 * facets, before it carves a sign into every cell. The bomb is a ready figure with cracks, a fuse
 * and a spark that depend on the count.
 */
#include "assets/styles/mystic/glyphs.h"
#include "assets/styles/mystic/temple_wall.h"
#include "assets/styles/relief/shapes.h"
#include "assets/styles/style_art.h"

namespace assets {
namespace {

// The cells as one slab with clipped corners, `inset` inside their outline.
QPainterPath SlabOutline(const QPolygonF& cells, double inset) {
    // The clipping shrinks with the inset: 3.8 at an inset of 0.4, and 1.9 at 4.2.
    const double corner = 4 - inset / 2;

    QPainterPath core;
    core.setFillRule(Qt::WindingFill);
    for (const QPointF& from : cells) {
        for (const QPointF& to : cells) {
            const QRectF span = QRectF(from, to).normalized();
            const auto isCell = [&](QPointF point) { return cells.contains(point); };
            // Every pair is tried, a cell with itself too. One cell gives a point, two neighbours
            // a line, and a diagonal pair a square, which counts only if all four corners are
            // cells. So a full block of four has no hole in the middle, and the notch of an L
            // stays open.
            if (span.width() <= kCell && span.height() <= kCell &&
                std::ranges::all_of(QPolygonF(span), isCell)) {
                // The rectangle stops short by `corner`, which the stroke below adds again. The
                // final edge is thus `inset` inside the cells.
                core.addRect(Grown(span, kCell / 2 - corner - inset));
            }
        }
    }
    // Merges the overlapping rectangles, so that the stroke follows the rim of the whole piece.
    // Its bevel joins are what clips the corners.
    core = core.simplified();
    QPainterPathStroker edge;
    edge.setWidth(corner * 2);
    edge.setJoinStyle(Qt::BevelJoin);
    return core | edge.createStroke(core);
}

// A cut gemstone with its sign carved into every cell.
void PaintSlab(const TEasel& easel, const TPieceModel& piece) {
    const QColor hue(piece.Hue);
    const QPainterPath slab = SlabOutline(piece.Cells, 0.4);
    const QPainterPath table = SlabOutline(piece.Cells, 4.2);
    easel.Add(slab, hue, "gem flat rise=2.6 bevel=3.9");
    easel.Add(Stroke(table, 0.9), hue.lighter(150), "paint glow=0.1");
    // This face starts at 4.7, just inside the bright line around 4.2, and so leaves the line
    // visible.
    easel.Add(SlabOutline(piece.Cells, 4.7), hue.darker(124), "gem");
    for (const QPointF& cell : piece.Cells) {
        const QPainterPath sign = At(cell, 4.3).map(Glyph(static_cast<int>(piece.Colour)));
        easel.Add(Disc(cell, 5.5), hue, "shine blur=5 glow=0.3");
        // A wide dark groove first, then a bright line of half its width along the bottom.
        easel.Add(Stroke(sign, 2.8), hue.darker(220), "soft rise=-0.9 bevel=1");
        easel.Add(Stroke(sign, 1.4), QColor::fromHsv(hue.hue(), hue.saturation() * 2 / 5, 255),
                  "paint glow=0.5");
    }
}

// The fuse burns down as the iron cracks with the heat.
void PaintBomb(const TEasel& easel, int count) {
    // Goes from 0 at count 0 to 1 at the highest count, so the cracks are at full strength at 0
    // and invisible at the start.
    const double left = static_cast<double>(count) / (kBombFrames - 1);
    easel.Draw("bomb");
    const QPainterPath cracks = Line({{-9, 0}, {-5, 3}, {-2, 1}, {1, 4}, {6, 3}}, 1.5) |
                                Line({{-5, 3}, {-5, 7}, {-2, 10}}, 1.3) |
                                Line({{-2, 1}, {-1, -4}}, 1.3);
    easel.Add(cracks, Tint(0xFF9020, static_cast<float>(1 - left)), "paint glow=1");

    QPainterPath course({3.6, -5});
    course.cubicTo({6, -12}, {12, -10}, {9.2, 0});
    QPolygonF fuse;
    // Count 0 still gives two points, enough for a line. The highest count ends at exactly 1, the
    // end of the curve; pointAtPercent accepts nothing beyond that.
    for (int step = 0; step <= count + 1; ++step) {
        fuse << course.pointAtPercent(static_cast<double>(step) / kBombFrames);
    }
    easel.Add(Line(fuse, 1.9), QColor(0xE8D2A0), "rest rise=0.8 bevel=1");
    easel.Draw("spark", At(fuse.back(), 1, count * 27));
}

}  // namespace

TStyleArt MysticArt() {
    // The effects name only the fire colours here; their other settings keep the defaults.
    return {.Folder = "mystic",
            .UnitHues{0x2456F4, 0x18D4D8, 0xB4B8C8, 0x12B43C, 0xB42CE8, 0xEC142C, 0xFFC814,
                      0xFC7410, 0x857660, 0xFF7A9A, 0xFF5A14, 0x5A5A74, 0xF6EEFF, 0xA6F02A},
            .PaintBackground = PaintTempleWall,
            .PaintPiece = PaintSlab,
            .PaintBomb = PaintBomb,
            .Effects{.Fire{0x30201C, 0x8E2008, 0xEE5410, 0xFFA020, 0xFFE270, 0xFFFFF0}},
            .Tracker{.Plate{0xB88430, "bronze rise=2 bevel=2"},
                     .Rim{0xFFD878, "bronze rise=1.2 bevel=1.1"},
                     .Plaque{0x171522, "slate flat rise=-1 bevel=1"}},
            .SmallDecease{"..........", "..######..", ".########.", ".#xx##xx#.", ".#xx##xx#.",
                          ".###..###.", "..######..", "..#.##.#..", ".........."}};
}

}  // namespace assets
