/*
 * Describes the classic style as one TStyleArt: its colours, its effects and the functions that
 * paint the background, a piece and a bomb. PaintBlock and PaintBomb draw around 0, 0 from the
 * lowest layer up and keep nothing between calls. The arcade cabinet supplies the background.
 */
#include "assets/styles/classic/arcade_cabinet.h"
#include "assets/styles/relief/shapes.h"
#include "assets/styles/style_art.h"

namespace assets {
namespace {

// What is moulded into a block's face, so that the pieces differ in more than hue.
QPainterPath Moulding(core::TUnitColour colour) {
    // The entries follow the values of TUnitColour, so a change of order on either side silently
    // swaps the faces. A value of eight or more makes at() throw.
    const std::array mouldings{
        Disc({}, 4.2),
        Frame({-2, -2, 4, 4}, 0, 2.2, 1),
        Line({{-3.5, -2.3}, {3.5, -2.3}}, 2.2) | Line({{-3.5, 2.3}, {3.5, 2.3}}, 2.2),
        Polygon({{0, -5}, {5, 0}, {0, 5}, {-5, 0}}),
        Stroke(Disc({}, 3.4), 2.1),
        Box({-4, -4, 8, 8}, 1),
        Polygon({{0, -4.6}, {4.8, 3.8}, {-4.8, 3.8}}),
        Line({{-4, 0}, {4, 0}}, 2.8) | Line({{0, -4}, {0, 4}}, 2.8),
    };
    return mouldings.at(static_cast<size_t>(colour));
}

void PaintBlock(const TEasel& easel, const TPieceModel& piece) {
    const QColor hue(piece.Hue);
    // Half the saturation at full brightness. For a pure grey hue() is -1, which fromHsv accepts.
    const QColor pale = QColor::fromHsv(hue.hue(), hue.saturation() / 2, 255);
    easel.Add(Box(Grown({}, 11.7), 2.6), hue, "enamel flat rise=2.8 bevel=3.6");
    easel.Add(Box(Grown({}, 8.1), 1),
              Gradient({0, -8}, {0, 8}, {hue.darker(125).rgb(), hue.rgb(), hue.lighter(112).rgb()}),
              "glaze");
    // Contrast decides the shade: 0x2858F4 has lightness 142 and gets the pale one, 0xACB2C2 has
    // 183 and gets the darker one.
    easel.Add(Moulding(piece.Colour), hue.lightness() > 150 ? hue.darker(150) : pale,
              "satin rise=0.9 bevel=1.3");

    QPainterPath gloss({-8.1, -8.1});
    gloss.lineTo(8.1, -8.1);
    gloss.lineTo(8.1, -4);
    gloss.quadTo({-2, -4}, {-8.1, 1});
    easel.Add(gloss, Gradient({0, -9}, {2, 3}, {pale.rgb(), pale.darker(300).rgb()}),
              "shine glow=0.22");
    easel.Add(Line({{-8.3, -4}, {-8.3, -8.3}, {-2, -8.3}}, 1.2), Qt::white, "shine glow=0.7");
}

// A round bomb with a ring of lamps that go out one by one, and the count on its face.
void PaintBomb(const TEasel& easel, int count) {
    // The hue falls from green at 20 through yellow at 10 to red at 0. It must stay below 360, so
    // counts must stay below 60.
    const QColor warning = QColor::fromHsv(count * 6, 230, 255);
    easel.Add(Disc({}, 11.7), QColor(0x4A4E60), "glaze rise=7 bevel=9");
    // One more than the count, so kBombFrames - 1 fills the ring and 0 still leaves one lamp.
    easel.Add(Wedge(11, 360.0 * (count + 1) / kBombFrames) - Disc({}, 8.4), warning,
              "paint glow=0.6");
    easel.Add(Disc({}, 7.6), QColor(0x0C0C12), "rise=-1 bevel=1");
    easel.Add(Lettering(QString::number(count), "Liberation Sans", {}, 10.5), Qt::white,
              "paint glow=0.6");
}

}  // namespace

TStyleArt ClassicArt() {
    // Fire runs from the dimmest colour to the brightest, and PaintExplosion picks sparks from it
    // by index.
    return {
        .Folder = "classic",
        .UnitHues{0x2858F4, 0x20D4EC, 0xACB2C2, 0x28C434, 0xD030D8, 0xEC2428, 0xFCD420, 0xFF8418,
                  0x666C7A, 0xFF6A8A, 0xFF5418, 0xB8842C, 0xF4F6FF, 0x9CFF20},
        .PaintBackground = PaintArcadeCabinet,
        .PaintPiece = PaintBlock,
        .PaintBomb = PaintBomb,
        .Effects{.Fire{0x50105C, 0xD0184C, 0xFF5418, 0xFFB820, 0xFFF060, 0xFFFFFF}, .Spikes = 8},
        .Tracker{.Plate{0xB4BECE, "steel rise=3 bevel=2.5"},
                 .Rim{0x20C0FF, "rise=1 bevel=1.1 glow=0.3"},
                 .Plaque{0x0C0E18, "flat rise=-1 bevel=1"}},
        .SmallDecease{"..........", ".xx....xx.", ".x#x..x#x.", "..x#xx#x..", "...x##x...",
                      "..x#xx#x..", ".x#x..x#x.", ".xx....xx.", ".........."}};
}

}  // namespace assets
