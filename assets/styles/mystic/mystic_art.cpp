#include "assets/styles/mystic/glyphs.h"
#include "assets/styles/mystic/temple_wall.h"
#include "assets/styles/relief/shapes.h"
#include "assets/styles/style_art.h"

namespace assets {
namespace {

// The cells as one slab with clipped corners, a little smaller than they are.
QPainterPath SlabOutline(const QPolygonF& cells) {
    constexpr double kCorner = 3.5;
    constexpr double kCore = kCell / 2 - kCorner - 0.4;
    QPainterPath core;
    core.setFillRule(Qt::WindingFill);
    for (const QPointF& from : cells) {
        for (const QPointF& to : cells) {
            const QRectF span = QRectF(from, to).normalized();
            const auto isCell = [&](QPointF point) { return cells.contains(point); };
            if (span.width() <= kCell && span.height() <= kCell &&
                std::ranges::all_of(QPolygonF(span), isCell)) {
                core.addRect(Grown(span, kCore));
            }
        }
    }
    core = core.simplified();
    QPainterPathStroker edge;
    edge.setWidth(kCorner * 2);
    edge.setJoinStyle(Qt::BevelJoin);
    return core | edge.createStroke(core);
}

// A cut gemstone with its sign carved into every cell.
void PaintSlab(const TEasel& easel, const TPieceModel& piece) {
    const QColor hue(piece.Hue);
    easel.Add(SlabOutline(piece.Cells), hue.darker(108), "gem flat rise=4.2 bevel=4.4");
    for (const QPointF& cell : piece.Cells) {
        const QPainterPath sign = At(cell, 4.5).map(Glyph(static_cast<int>(piece.Colour)));
        easel.Add(Disc(cell, 6.5), Tint(hue.lighter(135).rgb(), 0.55F), "paint blur=5 glow=0.1");
        easel.Add(Stroke(sign, 2.1), hue.darker(230), "gem soft rise=-1.1 bevel=1.1");
    }
}

// The fuse burns down as the iron starts to glow.
void PaintBomb(const TEasel& easel, int count) {
    const double left = static_cast<double>(count) / (kBombFrames - 1);
    easel.Draw("bomb");
    easel.Add(Disc({-1.5, 2.5}, 6), Tint(0xFF3A10, static_cast<float>(1 - left)),
              "shine blur=3 glow=0.9");

    QPainterPath course({3.6, -5});
    course.cubicTo({6, -12}, {12, -10}, {9.2, 0});
    QPolygonF fuse;
    for (int step = 0; step <= count + 1; ++step) {
        fuse << course.pointAtPercent(static_cast<double>(step) / kBombFrames);
    }
    easel.Add(Line(fuse, 1.9), QColor(0xE8D2A0), "rest rise=0.8 bevel=1");
    easel.Draw("spark", At(fuse.back(), 1, count * 27));
}

}  // namespace

TStyleArt MysticArt() {
    return {.Folder = "mystic",
            .UnitHues{0x2F5FE8, 0x2FD0D0, 0xC4C6D2, 0x22B04A, 0xB240DC, 0xE0283A, 0xF4C428,
                      0xF07A22, 0x857660, 0xFF7A9A, 0xFF5A14, 0x5A5A74, 0xF6EEFF, 0xA6F02A},
            .PaintBackground = PaintTempleWall,
            .JoinedPieces = true,
            .PaintPiece = PaintSlab,
            .PaintBomb = PaintBomb,
            .Effects{.Fire{0x30201C, 0x8E2008, 0xEE5410, 0xFFA020, 0xFFE270, 0xFFFFF0}},
            .Tracker{.Plate{0x84704F, "stone rise=3 bevel=2.5"},
                     .Rim{0xE2A93C, "bronze rise=1.2 bevel=1.1"},
                     .Plaque{0x171522, "slate flat rise=-1 bevel=1"}},
            .SmallDecease{"..........", "..######..", ".########.", ".#xx##xx#.", ".#xx##xx#.",
                          ".###..###.", "..######..", "..#.##.#..", ".........."}};
}

}  // namespace assets
