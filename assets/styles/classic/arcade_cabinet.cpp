/*
 * Builds the backdrop as a stack of shapes on one easel, later ones over earlier ones, and returns
 * the lighting that belongs to it. Paint lays the back panel first, then the art and the screen of
 * each side, then the controls in the middle, the deck and the marquee. Places are either fixed or
 * follow the stage's wells, scores, tickers and axis. Several parts add lamps to Lighting_ as they
 * are drawn, so it is complete only at the end of Paint.
 */
#include "assets/styles/classic/arcade_cabinet.h"

#include "assets/styles/relief/noise.h"
#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

constexpr QRgb kSteelColour = 0x9CA6B6;
constexpr QRgb kChromeColour = 0xD4DAE6;
constexpr QRgb kBlackPlastic = 0x17181E;
// Indexed like Stage_.Sides, so both must keep the same order. at() throws if the stage has more
// sides than there are colours.
constexpr std::array<QRgb, 2> kPlayerColours{0x20C0FF, 0xFF3A7C};

constexpr double kMarqueeBottom = 70;
// The back panel ends and the deck begins here; the strips, tubes and rivets at the sides are
// measured from it too.
constexpr double kDeckTop = 542;

// Keeps references to the easel and the stage, so both must outlive it. Paint is for one call
// only: a second would add all the lamps again.
class TArcadeCabinet {
public:
    TArcadeCabinet(const TEasel& easel, const TStage& stage) : Easel_(easel), Stage_(stage) {}

    TLighting Paint() {
        Easel_.Add(Box(kWindow), QColor(0x08080C), "matte");
        Panel({-10, kMarqueeBottom, 820, kDeckTop - kMarqueeBottom}, 0);
        for (size_t side = 0; side < Stage_.Sides.size(); ++side) {
            SideArt(Stage_.Sides.at(side), kPlayerColours.at(side));
            Screen(Stage_.Sides.at(side).Well, kPlayerColours.at(side));
        }
        Controls();
        Deck();
        Marquee();
        return Lighting_;
    }

private:
    void Panel(const QRectF& rect, int base) {
        Easel_.Add(Box(rect, 3), QColor(kSteelColour),
                   "steel level rise=2 bevel=2 base=" + std::to_string(base));
    }

    void Rivets(QPointF from, QPointF to, int count) {
        // The first rivet sits on `from` and the last on `to`, so ten of them have nine gaps. The
        // count must be at least two, as the divisor is one less.
        for (int rivet = 0; rivet < count; ++rivet) {
            const QPointF centre = from + (to - from) * rivet / (count - 1);
            // The blurred disc is 0.9 wider than the rivet and goes down first, so it shows as a
            // shadow around it.
            Easel_.Add(Disc(centre, 3.9), Tint(0x101018, 0.6F), "paint blur=1");
            Easel_.Add(Disc(centre, 3), QColor(kChromeColour), "chrome rise=2.4 bevel=3");
        }
    }

    void Neon(const QPainterPath& course, QRgb colour) {
        Easel_.Add(Stroke(course, 4.2), QColor(colour), "glaze rise=2.5 bevel=2.1 glow=2.6");
        // The thin white line lies on top of the wide coloured one as the hot core of the tube.
        Easel_.Add(Stroke(course, 1.3), Qt::white, "shine blur=1 glow=0.9");
    }

    // A printed strip of racing stripes and stars, with a neon tube down it.
    void SideArt(const TStageSide& side, QRgb colour) {
        // The edge of the well that is further from the middle of the cabinet.
        const double edge = side.Inwards > 0 ? side.Well.left() : side.Well.right();
        // From here x counts outwards from that edge, mirrored for one of the sides, so a single
        // set of coordinates serves both.
        Easel_.Relief.Placed(At({edge, 0}).scale(-side.Inwards, 1), [&] {
            const QRectF strip(33, 82, 80, kDeckTop - 92);
            Easel_.Add(
                Box(strip, 6),
                Gradient(strip.topLeft(), strip.bottomLeft(), {0x120C3A, 0x2A1058, 0x120C3A}),
                "satin flat rise=-2 bevel=1.5");
            // The stars must come before the stripes, which cover some of them.
            Stars(Grown(strip, -4), 50);
            double offset = 0;
            for (const QRgb stripe : {0xFFD028U, 0xFF8420U, 0xF0304CU, 0x9C28B8U}) {
                const QPolygonF course{{52, 88},  {52, 200}, {72, 236},
                                       {72, 330}, {52, 366}, {52, 526}};
                // Each stripe is 5.4 wide and starts 6.4 after the one before, which leaves a gap
                // of 1 along the straight runs.
                Easel_.Add(Line(course.translated(offset, -offset * 0.1), 5.4), QColor(stripe),
                           "paint glow=0.16");
                offset += 6.4;
            }
            QPainterPath tube({41.5, 96});
            tube.lineTo(41.5, kDeckTop - 24);
            Neon(tube, colour);
            // Drawn after the tube so that the clips grip it; each is 9 wide and centred on the
            // tube's x of 41.5.
            for (const double y : {96.0, 305.0, kDeckTop - 24}) {
                Easel_.Add(Box({37, y - 4, 9, 8}, 1.5), QColor(kChromeColour),
                           "chrome rest rise=2 bevel=3");
            }
            Rivets({24, 90}, {24, kDeckTop - 16}, 10);
        });
        // Lamps are not drawn through Placed, so their x is mirrored by hand: 41 outwards from the
        // edge is beside the tube.
        for (const double y : {150, 305, 460}) {
            Lighting_.Lamps.push_back(
                {{edge - side.Inwards * 41, y}, 22, 70, Light(colour) * 1.3F});
        }
    }

    void Stars(const QRectF& sky, int count) {
        QPainterPath stars;
        // Dice_ runs on from one side to the next, so the two skies are not copies of each other.
        for (int star = 0; star < count; ++star) {
            const QPointF place(sky.width() * Dice_.Between(0, 1),
                                sky.height() * Dice_.Between(0, 1));
            stars.addPath(Disc(sky.topLeft() + place, Dice_.Between(0.4F, 1)));
        }
        Easel_.Add(stars, QColor(0xD0D8FF), "shine glow=0.7");
    }

    void Screen(const QRectF& well, QRgb colour) {
        // From the outside in: each layer is smaller than the one before and leaves a rim of it in
        // sight, down to the dark bed of the well.
        Easel_.Add(Box(Grown(well, 14), 14), QColor(kChromeColour), "chrome rise=5 bevel=3");
        Easel_.Add(Box(Grown(well, 11), 11), QColor(kBlackPlastic), "resin");
        Easel_.Add(Box(Grown(well, 6), 7), QColor(0x282A34), "satin flat rise=-7 bevel=6");
        Easel_.Add(Box(well, 2), QColor(0x06070E), "matte");
        Easel_.Add(Frame(well, 0.4, 1.6, 3), QColor(colour), "shine glow=0.55");

        const double cell = well.width() / core::kBoardCells.Width;
        QPainterPath grid;
        // The lines cross within one path. The default odd-even rule would leave a hole at every
        // crossing.
        grid.setFillRule(Qt::WindingFill);
        // Starts at 1 and stops before the width, as the outer edges belong to the frame. The 0.5
        // centres each line on the border between two cells.
        for (int column = 1; column < core::kBoardCells.Width; ++column) {
            grid.addRect(well.left() + column * cell - 0.5, well.top(), 1, well.height());
        }
        for (int row = 1; row < core::kBoardCells.Height; ++row) {
            grid.addRect(well.left(), well.top() + row * cell - 0.5, well.width(), 1);
        }
        Easel_.Add(grid, QColor(0x3850A0), "shine glow=0.075");
        Easel_.Add(Box(well),
                   Gradient(well.topLeft(), well.bottomLeft(), {0x04040A, 0x080A1C, 0x1A1440}),
                   "shine glow=1");

        // The room, mirrored in the glass.
        const QPolygonF glare{well.topLeft(), well.topLeft() + QPointF(190, 0),
                              well.topLeft() + QPointF(0, 250)};
        // The direction 130, 100 is almost at right angles to the slanted side, so the bands of
        // the gradient run along it and are nearly at their darkest there.
        Easel_.Add(Polygon(glare),
                   Gradient(glare[0], glare[0] + QPointF(130, 100), {0x1C2030, 0x080A10}),
                   "shine glow=1");
    }

    void Speaker(QPointF centre) {
        Easel_.Add(Disc(centre, 41), QColor(kChromeColour), "chrome rise=4 bevel=3.5");
        Easel_.Add(Disc(centre, 36), QColor(0x3A3E4A), "satin rise=-3 bevel=2");
        Easel_.Add(Disc(centre, 35), Qt::black, "sculpt rise=6 bevel=35");
        QPainterPath holes;
        for (int ring = 0; ring < 6; ++ring) {
            // Ring 0 would come out empty, so max gives it the single hole in the middle. The
            // others get 6, 12 and so on up to 30, which keeps the holes about equally far apart.
            const int count = std::max(ring * 6, 1);
            for (int hole = 0; hole < count; ++hole) {
                holes.addPath(At(centre, 1, 360.0 * hole / count).map(Disc({0, ring * 6.2}, 1.9)));
            }
        }
        Easel_.Add(holes, Qt::black, "rise=-1.2 bevel=1");
    }

    void Button(QPointF centre, double radius, QRgb colour) {
        // This disc is 3.5 wider than the cap and stays visible as a collar around it.
        Easel_.Add(Disc(centre, radius + 3.5), QColor(kBlackPlastic), "glaze rise=3 bevel=3");
        Easel_.Add(Disc(centre, radius), QColor(colour), "jelly rise=6 bevel=11 glow=0.16");
    }

    void Controls() {
        const double axis = Stage_.Axis;
        Speaker({axis, 128});
        Easel_.Add(Box({axis - 45, 182, 90, 190}, 9), QColor(kChromeColour),
                   "chrome rise=3 bevel=2");
        // Both ends of the gradient have the same x, so the colours change only downwards,
        // wherever the axis is.
        Easel_.Add(Box({axis - 42.5, 184.5, 85, 185}, 7),
                   Gradient({0, 184}, {0, 370}, {0x1A1050, 0x3A1468, 0x16103C}), "satin");
        Easel_.Draw("joystick", At({axis, 236}));
        Button({axis - 20, 306}, 12, 0xFFD028);
        Button({axis + 20, 298}, 12, 0x30D850);
        Button({axis - 20, 346}, 12, kPlayerColours[0]);
        Button({axis + 20, 338}, 12, kPlayerColours[1]);
        Easel_.Draw("coin_door", At({axis, 384}));
        Lighting_.Lamps.push_back({{axis, 424}, 20, 40, {0.7F, 0.12F, 0.04F}});
    }

    void Display(const QRectF& rect) {
        Easel_.Add(Box(Grown(rect, 3), 6), QColor(kChromeColour), "chrome rest rise=2.5 bevel=2");
        Easel_.Add(Box(rect, 3.5),
                   Gradient(rect.topLeft(), rect.bottomLeft(), {0x04050A, 0x141A2C}),
                   "flat rise=-2 bevel=1");
    }

    void Deck() {
        Panel({-10, kDeckTop, 820, 70}, 6);
        for (const TStageSide& side : Stage_.Sides) {
            Display(side.Ticker.adjusted(-2, -2.5, 2, 2.5));
            // Subtracting Inwards puts the slots on the outer side of the deck, 362 from the axis.
            const double x = Stage_.Axis - side.Inwards * 362;
            for (int slot = 0; slot < 5; ++slot) {
                const double y = 555 + slot * 8;
                Easel_.Add(Line({{x - 18, y}, {x + 18, y}}, 3.6), QColor(0x08080C),
                           "rise=-2 bevel=1.5");
            }
        }
        for (size_t player = 0; player < kPlayerColours.size(); ++player) {
            // Keeps each start button on its own player's side of the axis.
            const QPointF centre(Stage_.Axis - Stage_.Sides.at(player).Inwards * 24, 571);
            Button(centre, 14, kPlayerColours.at(player));
            Easel_.Add(Lettering(QString("%1P").arg(player + 1), "Liberation Sans", centre, 10),
                       Qt::white, "paint glow=0.6");
        }
    }

    void Title(const QString& word, const QRectF& room) {
        QPainterPath letters = Lettering(word, "Liberation Sans", {}, 29);
        // Qt applies the last call first: the letters are stretched to the room's width, then
        // slanted, then moved to its middle. Only x is scaled, so a word 120 wide in a room of 180
        // gets 1.5 times as wide but no taller. The word must draw something, as its width is the
        // divisor.
        letters = At(room.center())
                      .shear(-0.2, 0)
                      .scale(room.width() / letters.boundingRect().width(), 1)
                      .map(letters);
        // Stroked after the stretching, so the border is equally thick on all sides of the
        // letters.
        const QPainterPath outline = letters | Stroke(letters, 8);
        Easel_.Add(outline.translated(2, 2.5), QColor(0x14062C), "matte");
        Easel_.Add(outline, QColor(0x14062C), "rise=1 bevel=1");
        const QRectF bounds = letters.boundingRect();
        Easel_.Add(letters | Stroke(letters, 2),
                   Gradient(bounds.topLeft(), bounds.bottomLeft(),
                            {0xFFFFF0, 0xFFE850, 0xFFA020, 0xF04818}),
                   "glaze flat rise=1.6 bevel=2 glow=0.62");
    }

    void Marquee() {
        const QRectF sign(10, 6, 780, kMarqueeBottom - 14);
        Easel_.Add(Box({-10, -10, 820, kMarqueeBottom + 11}, 3), QColor(kChromeColour),
                   "chrome level base=9 rise=4 bevel=4");
        Easel_.Add(
            Box(sign, 8),
            Gradient(sign.topLeft(), sign.bottomLeft(), {0x1C0C6C, 0x5C149C, 0xD02478, 0xFF7830}),
            "flat rise=-2 bevel=1 glow=0.3");
        QPainterPath rays;
        for (int ray = -12; ray <= 12; ++ray) {
            // The rays fan out from a point below the sign. A wedge spans about 3.3 degrees of
            // each 7 degree step, so light and gap are nearly even; the cut below trims them to
            // the sign.
            rays.addPath(
                At({Stage_.Axis, 150}, 1, ray * 7).map(Polygon({{0, 0}, {-20, -700}, {20, -700}})));
        }
        Easel_.Add(rays & Box(sign, 8), QColor(0xFF80C0), "shine glow=0.09");

        const QRectF left = Stage_.Sides[0].Score;
        const QRectF right = Stage_.Sides[1].Score;
        // The titles take the room left beside the scores, so side 0 must be the left one or the
        // widths turn negative.
        Title("GRAVOK", QRectF(QPointF(34, sign.top()), QPointF(left.left() - 28, sign.bottom())));
        Title("FRACAS",
              QRectF(QPointF(right.right() + 28, sign.top()), QPointF(762, sign.bottom())));
        for (const QRectF& score : {left, right}) {
            Display(score.adjusted(-4, -2.5, 4, 2.5));
        }
        Easel_.Draw("versus", At({(left.right() + right.left()) / 2, 35}));

        for (int bulb = 0; bulb < 40; ++bulb) {
            // Forty bulbs from x 10 to 790, in the strip of chrome between the sign's lower edge
            // at 62 and the marquee's bottom.
            const QPointF centre(10 + bulb * 20, kMarqueeBottom - 3.5);
            Easel_.Add(Disc(centre, 3.8), QColor(0x40280C), "rise=-1 bevel=1");
            Easel_.Add(Disc(centre, 2.9), QColor(0xFFD890),
                       bulb % 2 == 0 ? "rise=2 bevel=3 glow=3" : "glaze rise=2 bevel=3 glow=0.5");
        }
        for (const double x : {130, 400, 670}) {
            Lighting_.Lamps.push_back({{x, 50}, 40, 120, {0.4F, 0.16F, 0.18F}});
        }
    }

    const TEasel& Easel_;
    const TStage& Stage_;
    TDice Dice_{5};
    // The general light is fixed here; the parts only append lamps.
    TLighting Lighting_{.Ambient{0.15F, 0.17F, 0.25F},
                        .Key{0.66F, 0.68F, 0.76F},
                        .Vignette = 0.45F,
                        .Bloom = 0.16F};
};

}  // namespace

TLighting PaintArcadeCabinet(const TEasel& easel, const TStage& stage) {
    return TArcadeCabinet(easel, stage).Paint();
}

}  // namespace assets
