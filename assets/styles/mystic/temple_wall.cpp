/*
 * Builds the temple in layers on one easel and gathers its lamps on the way. Paint sets the order:
 * wall, frieze and shrine, then columns and wells, then the floor over their feet, and last the
 * tablet, the bulls and the ivy. Nearly all masonry goes through Stone, and signs go through
 * Carve. The parts share one set of dice and one lighting record, so the picture depends on the
 * order in which they run.
 */
#include "assets/styles/mystic/temple_wall.h"

#include "assets/styles/mystic/glyphs.h"
#include "assets/styles/relief/noise.h"
#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

constexpr QRgb kSandstone = 0xB09670;
constexpr QRgb kDarkStone = 0x7A6A58;
constexpr QRgb kBasalt = 0x171522;
constexpr QRgb kGold = 0xE2A93C;
// From cold to hot. The first colour is black, so that the cool fringe of a flame adds no light.
constexpr std::array<QRgb, 6> kFlame{0x000000, 0x8A1A04, 0xF2560A, 0xFFA41E, 0xFFE070, 0xFFFBE0};
constexpr TColour kFirelight{1.0F, 0.5F, 0.17F};

// The floor covers everything below this height, so columns, niche and steps may run a little past
// it.
constexpr double kFloorTop = 547;

// Meant for one painting: the references must stay valid until Paint returns, and a second call
// would add every lamp again.
class TTempleWall {
public:
    TTempleWall(const TEasel& easel, const TStage& stage) : Easel_(easel), Stage_(stage) {}

    TLighting Paint() {
        // Masonry leaves gaps between its stones, and this dark ground shows in them as the
        // joints.
        Easel_.Add(Box(kWindow), QColor(0x241C16), "matte");
        Masonry(kWindow, 37, kDarkStone, "stone level rise=4 bevel=5");
        Frieze();
        Shrine();
        for (const TStageSide& side : Stage_.Sides) {
            Column(Stage_.Axis - side.Inwards * 87);
            Column(Stage_.Axis - side.Inwards * 388);
            Well(side.Well);
        }
        // Must follow the shrine, whose bricks reach down to 552, and the columns, whose lower
        // capitals stand at 548.
        Floor();
        ScoreTablet();
        for (const TStageSide& side : Stage_.Sides) {
            // A side without a muzzle gets its bull at the top left corner of the well.
            Guardian(side.Muzzle.value_or(side.Well.topLeft()));
        }
        Ivy();
        return Lighting_;
    }

private:
    // Each stone is cut from another part of the quarry, and is a little lighter or darker.
    void Stone(const QRectF& rect, QRgb colour, std::string_view finish, double corner = 3) {
        // The stone is shifted by `quarry` and the placement by the opposite, so only the part of
        // the texture it shows changes, not its place on the wall.
        const QPointF quarry(Dice_.Below(3000), Dice_.Below(3000));
        // Factors below 100 make Qt's darker() lighten instead.
        const QColor shade = QColor(colour).darker(90 + Dice_.Below(32));
        Easel_.Relief.Placed(
            At(-quarry), [&] { Easel_.Add(Box(rect.translated(quarry), corner), shade, finish); });
    }

    void Masonry(const QRectF& area, double courseHeight, QRgb colour, std::string_view finish) {
        for (double top = area.top(); top < area.bottom(); top += courseHeight) {
            // Each course starts up to 50 left of the area, so that the joints of neighbouring
            // courses rarely line up.
            for (double left = area.left() - Dice_.Below(50); left < area.right();) {
                const double width = courseHeight * Dice_.Between(1.3F, 2.4F);
                const QRectF stone = Grown({left, top, width, courseHeight}, -0.9) & area;
                // Drops slivers at the edges, and also stones that miss the area. With courses of
                // 19 a stone can be as narrow as 24.7 and end before the left edge, which leaves
                // an empty intersection.
                if (stone.width() > 2) {
                    Stone(stone, colour, finish);
                }
                left += width;
            }
        }
    }

    void Carve(int glyph, QPointF centre, double size, QRgb colour = 0x40301F,
               std::string_view finish = "stone soft rise=-2 bevel=1.6") {
        // The sign is scaled before it is stroked, and the line grows with it: size 8.5 gives a
        // width of about 3.
        Easel_.Add(Stroke(At(centre, size).map(Glyph(glyph)), size * 0.36), QColor(colour), finish);
    }

    // A band of the stepped key pattern.
    void Meander(double top, double height) {
        // The key is drawn on a grid of quarters of the height and repeats every four. Each piece
        // ends at (4, 3.3), just where the next begins at (0, 3.3), so the band looks unbroken. A
        // height of 16 repeats every 16.
        const double step = height / 4;
        QPainterPath keys;
        for (double left = -3; left < kWindow.right(); left += step * 4) {
            keys.addPolygon(At({left, top}, step)
                                .map(QPolygonF{{0, 3.3},
                                               {0, 0.7},
                                               {2.7, 0.7},
                                               {2.7, 2},
                                               {1.35, 2},
                                               {1.35, 3.3},
                                               {4, 3.3}}));
        }
        Easel_.Add(Stroke(keys, step * 0.55), QColor(0x3E3020), "stone soft rise=-1.3 bevel=1");
    }

    void Frieze() {
        constexpr double kTile = 42;
        for (int tile = -10; tile < 10; ++tile) {
            const QRectF rect(Stage_.Axis + tile * kTile, 28, kTile, 48);
            Stone(Grown(rect, -0.8), 0x94805F, "stone level base=4 rise=3 bevel=3");
            Easel_.Add(Frame(Grown(rect, -7), 0, 1.8, 7), QColor(0x4A3A28),
                       "stone soft rise=-1.2 bevel=1");
            // The first tile gives 0, so the number is never negative. Steps of 4 pass through all
            // eleven signs before one returns.
            Carve(tile * 4 + 40, rect.center(), 8.5);
        }
        Easel_.Add(Box({-10, -6, 820, 27}), QColor(kSandstone),
                   "stone level base=9 rise=3 bevel=3");
        Meander(2, 16);
        for (const double top : {21, 76}) {
            Easel_.Add(Box({-10, top, 820, 8}), QColor(kSandstone),
                       "stone level base=7 rise=4 bevel=4");
        }
    }

    void Column(double middle) {
        constexpr double kTop = 108;
        constexpr double kDrum = 69;
        for (int drum = 0; drum < 6; ++drum) {
            // A drum reaches 14 past its joints at both ends, so neighbours overlap by 28.
            Stone({middle - 15, kTop + drum * kDrum - 14, 30, kDrum + 28}, kSandstone,
                  "stone level base=3 rise=19 bevel=15", 0);
        }
        // A second pass, because a later drum would cover carving in the one above it: the flutes
        // of the first end at 167, and the second drum starts at 163.
        for (int drum = 0; drum < 6; ++drum) {
            const double top = kTop + drum * kDrum;
            if (drum % 2 == 1) {
                Carve(Dice_.Below(11), {middle, top + 23}, 7);
                Carve(Dice_.Below(11), {middle, top + 48}, 7);
            } else {
                for (const double flute : {-10.5, -3.8, 3.8, 10.5}) {
                    Easel_.Add(
                        Line({{middle + flute, top + 10}, {middle + flute, top + kDrum - 10}}, 4.6),
                        QColor(0x6C583E), "sculpt rise=-1.9 bevel=2.3");
                }
            }
            Easel_.Add(Box({middle - 16, top - 2.5, 32, 5}, 2), QColor(kGold),
                       "bronze rise=2 bevel=2.5");
        }
        Easel_.Draw("capital", At({middle, 84}));
        // The same figure upside down serves as the base.
        Easel_.Draw("capital", At({middle, kFloorTop + 1}).scale(1, -1));
    }

    void Flame(QPointF foot, float height, float brightness) {
        // Shifts the noise, so that no two flames are likely to look alike.
        const float seed = Dice_.Between(0, 99);
        // Inside, the foot is the origin and the flame is about one unit high, whatever its size
        // in the window.
        Easel_.Relief.Placed(At(foot, height), [&] {
            Easel_.Relief.Rework({-0.6, -1.3, 1.2, 1.35}, [&](TTexel& texel, float x, float y) {
                const float up = -y;
                // The sway grows with the height above the foot, so the flame stays rooted while
                // its tip wanders.
                const float swayed = x + Clouds(x * 4 + seed, up * 3.2F, 3) * 0.2F * (up + 0.15F);
                // Multiplying by the height brings the noise back to window units, so tall and
                // short flames have tongues of similar width.
                const float tongues = Clouds(swayed * height / 6.5F + seed, up * 3, 3);
                // Widest a little above the foot and narrower towards the tip. It stays above 0
                // for the whole area, where `up` runs from -0.05 to 1.3, and the next line divides
                // by its square.
                const float width = 0.27F * SmoothStep(-0.4F, 0.15F, up) * (1.02F - up * 0.55F);
                // Heat falls off to the sides and upwards, while the noise gains weight with
                // height and tears the tip apart. Halfway up the middle, without noise, it is 1.1
                // - 0.475 = 0.625. The last factor cuts the flame off below the foot.
                const float heat = (1.1F - swayed * swayed / (width * width) * 0.8F - up * 0.95F +
                                    tongues * (0.42F + up * 0.55F)) *
                                   SmoothStep(-0.05F, 0.03F, up);
                // The stone behind is blacked out as the heat reaches 0.3, so that its colour does
                // not mix with the glow.
                texel.Colour = texel.Colour * (1 - SmoothStep(0, 0.3F, heat));
                texel.Glow += Ramp(kFlame, heat * 0.9F) * 1.1F;
            });
        });
        // The glow only paints the flame; this lamp, a third of the way up and scaled with the
        // height, goes with it into the scene's lighting.
        Lighting_.Lamps.push_back({foot - QPointF(0, height * 0.35), 26 + height * 0.25F,
                                   60 + height * 0.7F, kFirelight * brightness});
    }

    void Shrine() {
        const double axis = Stage_.Axis;
        const QPointF archCentre(axis, 332);
        const QRectF niche(axis - 50, archCentre.y(), 100, kFloorTop - archCentre.y());
        Easel_.Add(Disc(archCentre, 54) | Box(niche), QColor(0x1C1410), "slate level base=-14");
        // The bricks fill a plain rectangle whose upper corners lie about 72 from the centre of
        // the arch. The arch stones reach from 49 to 73 and hide them, so they must come later.
        Masonry({axis - 52, 282, 104, 270}, 19, 0x54402F, "stone level base=-14 rise=2 bevel=2.5");
        for (int stone = 0; stone < 7; ++stone) {
            for (const double left : {axis - 72, axis + 50}) {
                Stone({left, 333.0 + stone * 31, 22, 30}, 0x94805F,
                      "stone level base=3 rise=4 bevel=4");
            }
        }
        // Nine stones at steps of 20 degrees close the half circle from -90 to 90. The middle one
        // is the longer keystone.
        for (int stone = -4; stone <= 4; ++stone) {
            Easel_.Relief.Placed(At(archCentre, 1, stone * 20), [&] {
                const double outer = stone == 0 ? -80 : -73;
                // The half width is about 0.168 of the distance from the centre at both ends, so
                // the sides point to the centre and the joints stay even.
                Easel_.Add(
                    Polygon(
                        {{-8.2, -49}, {8.2, -49}, {-outer * 0.168, outer}, {outer * 0.168, outer}}),
                    QColor(kSandstone).darker(95 + Dice_.Below(25)),
                    "stone level base=5 rise=4 bevel=3.5");
                // Gives the numbers 11 to 19, which wrap to signs 0 to 8. Being placed with its
                // stone, each sign turns with it.
                Carve(stone + 15, {0, -62}, 4.6, 0x4FE8D8, "soft rise=-1 bevel=1 glow=0.8");
            });
        }
        for (int step = 0; step < 3; ++step) {
            // Every step is 11 wider on each side than the one above, and 1 taller than the
            // spacing of 12, so no gap opens between them.
            const double half = 38 + step * 11;
            Stone({axis - half, 511.0 + step * 12, half * 2, 13}, kSandstone,
                  "stone rest rise=3 bevel=3", 1);
        }
        // Laid before the brazier, which then covers the foot of the flame.
        Flame({axis, 436}, 122, 2.1F);
        Easel_.Draw("brazier", At({axis, 434}));
        Easel_.Draw("sun", At({axis, 168}));
        Lighting_.Lamps.push_back({{axis, 168}, 34, 34, {0.05F, 0.55F, 0.6F}});
    }

    void Well(const QRectF& well) {
        const QRectF outer = Grown(well, 13);
        const double height = well.height() / 12;
        for (int stone = 0; stone < 12; ++stone) {
            for (const double left : {outer.left(), well.right()}) {
                Stone({left, well.top() + stone * height, 13, height - 1}, 0x94805F,
                      "stone level base=4 rise=4 bevel=3", 2);
            }
        }
        Stone({outer.left(), 85, outer.width(), well.top() - 85}, kSandstone,
              "stone level base=5 rise=4 bevel=4", 2);
        for (int sign = 0; sign < 12; ++sign) {
            // Half a step in from the edge centres the twelve signs over the well.
            Carve(sign * 3, {well.left() + (sign + 0.5) * well.width() / 12, (83 + well.top()) / 2},
                  4.8);
        }

        Easel_.Add(Box(well), QColor(0x0E0C14), "level base=-12");
        Masonry(well, well.height() / 9, 0x201E2A, "slate level base=-12 rise=1.2 bevel=3");
        // Everything goes into one path and is stroked once, so circles and signs of different
        // scale all get lines of the same width.
        QPainterPath seal;
        for (const double radius : {92, 66}) {
            seal.addPath(Disc(well.center(), radius));
        }
        for (int sign = 0; sign < 12; ++sign) {
            // In Qt the left transform applies first: the sign is scaled and lifted to 79, midway
            // between the circles of 66 and 92, and only then turned about the well. The twelfth
            // repeats the first sign.
            seal.addPath((At({0, -79}, 6.5) * At(well.center(), 1, sign * 30)).map(Glyph(sign)));
        }
        for (const int degrees : {0, 45}) {
            // Two diamonds, one turned by 45 degrees, make a star that just fits the inner circle.
            seal.addPath(At(well.center(), 65, degrees).map(Glyph(1)));
        }
        seal.addPath(At(well.center(), 26).map(Glyph(8)));
        Easel_.Add(Stroke(seal, 2.2), QColor(0x1E2C3C), "soft rise=-0.8 bevel=1.1 glow=0.2");
        Easel_.Add(Frame(well, 0, 3.4, 2), QColor(kGold), "bronze level base=7 rise=2 bevel=1.7");
    }

    void Plaque(const QRectF& rect) {
        Easel_.Add(Box(Grown(rect, 3.5), 5), QColor(kGold), "bronze rest rise=2.5 bevel=2.2");
        Easel_.Add(Box(rect, 2.5), QColor(kBasalt), "slate flat rise=-1.5 bevel=1");
    }

    void Floor() {
        Easel_.Add(Box({0, kFloorTop, 800, 53}), QColor(0x241C16), "level base=8");
        // The course is as high as the area, which gives a single row of slabs.
        Masonry({0, kFloorTop, 800, 56}, 56, 0x94805F, "stone level base=9 rise=4 bevel=4");
        for (const TStageSide& side : Stage_.Sides) {
            Plaque({side.Ticker.left(), side.Ticker.center().y() - 17, side.Ticker.width(), 33});
        }
        for (int sign = -2; sign <= 2; ++sign) {
            // Squaring makes the row symmetric: signs 10, 7, 6, 7, 10, with the middle one larger.
            Carve(sign * sign + 6, {Stage_.Axis + sign * 33, 576}, sign == 0 ? 13 : 9);
        }
    }

    void ScoreTablet() {
        const QRectF scores = Stage_.Sides[0].Score | Stage_.Sides[1].Score;
        Stone(scores.adjusted(-17, -16, 17, 13), kSandstone, "stone level base=11 rise=4 bevel=4",
              6);
        for (const TStageSide& side : Stage_.Sides) {
            Plaque(side.Score.adjusted(-4, -3, 4, 3));
        }
        Easel_.Draw("wings", At({scores.center().x(), 15}));
    }

    void Guardian(QPointF muzzle) {
        Easel_.Draw("bull", At(muzzle));
        Lighting_.Lamps.push_back({muzzle - QPointF(22, 84), 80, 70, {0.6F, 0.48F, 0.3F}});
        for (const double x : {muzzle.x() - 107, muzzle.x() + 107}) {
            Easel_.Draw("torch", At({x, 58}));
            Flame({x, 57}, 46, 1.4F);
        }
    }

    void Vine(QPointF root, int leaves) {
        const float seed = Dice_.Between(0, 99);
        QPolygonF stem;
        for (int leaf = 0; leaf < leaves; ++leaf) {
            // Leaves sit 7.5 apart down the stem, so the count also sets the length: 34 leaves
            // hang about 248 deep.
            stem << root + QPointF(Noise(static_cast<float>(leaf) / 3.5F, seed) * 7, leaf * 7.5);
        }
        Easel_.Add(Line(stem, 1.6), QColor(0x3A3A1A), "rise=2 bevel=1");
        for (int leaf = 0; leaf < leaves; ++leaf) {
            // Leaves shrink to roughly half size at the tip, and lean to alternate sides.
            const double size = Dice_.Between(0.8F, 1.15F) * (1.1 - 0.55 * leaf / leaves);
            const double lean = (leaf % 2 == 0 ? 1 : -1) * Dice_.Between(20, 75);
            Easel_.Draw("leaf", At(stem[leaf], size, lean));
        }
    }

    // Called last, so that the vines hang over the frieze and the columns.
    void Ivy() {
        const double axis = Stage_.Axis;
        Vine({4, -4}, 34);
        Vine({20, 80}, 9);
        Vine({794, -4}, 25);
        Vine({axis - 104, -4}, 9);
        Vine({axis - 91, 86}, 13);
        Vine({axis + 102, -4}, 6);
        Vine({axis + 92, 86}, 24);
    }

    const TEasel& Easel_;
    const TStage& Stage_;
    // The seed is fixed, so every run paints the same wall. All parts draw from it in turn: one
    // more or one fewer throw anywhere changes every stone, sign and leaf that follows.
    TDice Dice_{7};
    // The cool basic light. Shrine, Flame and Guardian add their lamps to it.
    TLighting Lighting_{
        .Ambient{0.11F, 0.16F, 0.3F}, .Key{0.56F, 0.52F, 0.5F}, .Vignette = 0.5F, .Bloom = 0.36F};
};

}  // namespace

TLighting PaintTempleWall(const TEasel& easel, const TStage& stage) {
    return TTempleWall(easel, stage).Paint();
}

}  // namespace assets
