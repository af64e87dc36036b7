/*
 * Lays out and draws a circuit board whose traces are found by a router instead of being listed.
 * Paint first reserves room for the displays, chips and larger parts, then routes from the chip
 * pins, scatters small parts and fills what is left with bundles of traces. Router_ carries the
 * occupied places from step to step, so this order decides who gets the space. Routes are only
 * collected at first; DrawTraces puts them on the easel before the chips and displays, which cover
 * their ends. The random choices share Dice_, so one extra throw changes all that follow.
 */
#include "assets/styles/digital/circuit_board.h"

#include "assets/styles/digital/trace_router.h"
#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

constexpr double kPitch = TTraceRouter::kPitch;
constexpr QRgb kGold = 0xE0B458;
constexpr QRgb kSolder = 0xC8D0DC;
constexpr QRgb kEpoxy = 0x24272E;
constexpr QRgb kSilkscreen = 0xB8D0CC;
constexpr QRgb kCyan = 0x20E0FF;
constexpr QRgb kAmber = 0xFFA428;

// Its middle is on the router's grid, and so is each pin.
struct TChip {
    QPoint Node;
    // Both counts must be odd for the pins to meet the grid: 7 pins make a body 8 pitches wide,
    // with pins at -3 to 3 pitches from the middle.
    QSize Pins;  // Along the top and along the side.
    bool PinsAllRound;
    const char* Marking;

    QPointF Centre() const { return QPointF(Node) * kPitch; }
    QRectF Body() const {
        // One pitch more than the pins, which leaves a whole pitch between the last pin and the
        // corner.
        const QSizeF size = QSizeF(Pins + QSize(1, 1)) * kPitch;
        return {Centre() - QPointF(size.width(), size.height()) / 2, size};
    }
};

constexpr TChip kProcessor{{66, 49}, {9, 9}, true, ""};
// Chips fan out in this order, so the processor comes first and finds the board still empty of
// traces.
constexpr std::array kChips{
    kProcessor,
    TChip{{7, 25}, {7, 7}, true, "GF-24\nA1807"},
    TChip{{8, 58}, {3, 13}, false, "ROW\n18"},
    TChip{{125, 31}, {3, 13}, false, "COL\n10"},
    TChip{{125, 65}, {7, 7}, true, "GF-19\nB0414"},
    TChip{{66, 22}, {3, 7}, false, "RNG"},
    TChip{{66, 75}, {5, 5}, true, "I/O"},
    TChip{{28, 6}, {5, 5}, true, "RAM"},
    TChip{{104, 6}, {5, 5}, true, "ROM"},
};

struct TPart {
    const char* Figure;
    QPointF Centre;
    // Only reserves room for the part. The figure is drawn without scaling, so a new radius does
    // not resize it.
    double Radius;
};

constexpr std::array kParts{
    TPart{"screw", {20, 20}, 14},      TPart{"screw", {780, 20}, 14},
    TPart{"screw", {20, 580}, 14},     TPart{"screw", {780, 580}, 14},
    TPart{"capacitor", {28, 470}, 19}, TPart{"capacitor", {66, 494}, 19},
    TPart{"capacitor", {730, 84}, 19}, TPart{"capacitor", {772, 100}, 19},
    TPart{"coil", {46, 244}, 27},      TPart{"coil", {752, 490}, 27},
    TPart{"crystal", {76, 28}, 20},    TPart{"crystal", {752, 298}, 20},
    TPart{"gauge", {394, 36}, 33},     TPart{"lamps", {706, 34}, 25},
    TPart{"lamps", {50, 82}, 25},      TPart{"lamps", {397, 528}, 25},
};

class TCircuitBoard {
public:
    TCircuitBoard(const TEasel& easel, const TStage& stage) : Easel_(easel), Stage_(stage) {}

    TLighting Paint() {
        Easel_.Add(Box(kWindow), Gradient({0, 0}, {800, 600}, {0x083A38, 0x07283C, 0x083630}),
                   "resin");
        // Must come before any routing, or traces would run through the displays and parts.
        ReserveRoom();
        for (const TChip& chip : kChips) {
            FanOut(chip);
        }
        SmallParts();
        FillWithTraces();
        DrawTraces();
        for (const TChip& chip : kChips) {
            Chip(chip);
        }
        // The processor's body is already drawn, so the core lies on top of it.
        Easel_.Draw("core", At(kProcessor.Centre()));
        Lighting_.Lamps.push_back({kProcessor.Centre(), 30, 90, Light(kCyan) * 1.3F});
        for (const TPart& part : kParts) {
            Easel_.Draw(part.Figure, At(part.Centre));
        }
        for (const TStageSide& side : Stage_.Sides) {
            MainDisplay(side.Well);
            Readout(ScoreGlass(side));
            Readout(TickerGlass(side));
        }
        EdgeConnector();
        return Lighting_;
    }

private:
    static QRectF ScoreGlass(const TStageSide& side) { return side.Score.adjusted(-6, -3, 6, 3); }
    static QRectF TickerGlass(const TStageSide& side) { return side.Ticker.adjusted(-2, -3, 2, 3); }
    QRectF Connector() const { return {Stage_.Axis - 45, 566, 90, 40}; }

    // Traces may run a little way under the displays.
    void ReserveRoom() {
        for (const TStageSide& side : Stage_.Sides) {
            for (const QRectF& glass : {side.Well, ScoreGlass(side), TickerGlass(side)}) {
                // The rims reach 10 beyond a well and 4 beyond a readout, while only 1 is kept
                // free, so traces can end hidden beneath them.
                Router_.KeepOut(Grown(glass, 1));
            }
        }
        for (const TChip& chip : kChips) {
            // The margin takes in the node in front of each pin, where FanOut starts, so that
            // small parts and bundles, which ask IsFree, do not settle there.
            Router_.KeepOut(Grown(chip.Body(), kPitch + 1));
        }
        for (const TPart& part : kParts) {
            // Grows an empty rectangle into a square: a radius of 19 reserves 32 by 32, a little
            // less than the part's own extent.
            Router_.KeepOut(Grown({part.Centre, QSizeF(0, 0)}, part.Radius - 3));
        }
        Router_.KeepOut(Connector());
    }

    // Calls `visit` with where each pin leaves the body and the way it points.
    static void ForEachPin(const TChip& chip,
                           const std::function<void(QPointF, int heading)>& visit) {
        const QRectF body = chip.Body();
        // Headings count eighths of a turn clockwise: 0 is right, 2 down, 4 left and 6 up.
        // Multiplied by 45 they are the degrees used elsewhere.
        for (int pin = 1; pin <= chip.Pins.height(); ++pin) {
            visit({body.right(), body.top() + pin * kPitch}, 0);
            visit({body.left(), body.top() + pin * kPitch}, 4);
        }
        // Without PinsAllRound the condition fails at once, and the chip has pins on its left and
        // right only.
        for (int pin = 1; chip.PinsAllRound && pin <= chip.Pins.width(); ++pin) {
            visit({body.left() + pin * kPitch, body.bottom()}, 2);
            visit({body.left() + pin * kPitch, body.top()}, 6);
        }
    }

    void Trace(QPointF start, int heading, int steps, float liveShare) {
        const QPolygonF points = Router_.Route(start, heading, steps);
        // The router may find no way. Then nothing is recorded, and back() is not called on an
        // empty list.
        if (points.empty()) {
            return;
        }
        Copper_.addPolygon(points);
        Vias_ << points.back();
        // A live trace is kept in Copper_ as well, so its light lies on ordinary copper. About 78
        // in 100 live ones are cyan.
        if (Dice_.Chance(liveShare)) {
            (Dice_.Chance(0.78F) ? LiveCyan_ : LiveAmber_).addPolygon(points);
        }
    }

    void FanOut(const TChip& chip) {
        // The node identifies the processor, whose traces are lit far more often than those of the
        // other chips.
        const float liveShare = chip.Node == kProcessor.Node ? 0.7F : 0.2F;
        ForEachPin(chip, [&](QPointF pin, int heading) {
            // Starts one pitch ahead of the pin in its own direction and asks for 8 to 37 steps.
            Trace(At(pin, 1, heading * 45).map(QPointF(kPitch, 0)), heading, 8 + Dice_.Below(30),
                  liveShare);
        });
    }

    // Braces make the two throws happen from left to right; as plain arguments their order would
    // be up to the compiler, and so would the layout.
    QPointF AnyNode() { return QPointF(QPoint{Dice_.Below(134), Dice_.Below(101)}) * kPitch; }

    // Resistors, capacitors and lamps, wherever there is room.
    void SmallParts() {
        constexpr std::array<QRgb, 3> kLamps{0x40FF60, 0xFF3848, kAmber};
        // Counts attempts, not parts: a place that is taken is skipped without a retry, so fewer
        // are drawn.
        for (int attempt = 0; attempt < 330; ++attempt) {
            const QTransform place = At(AnyNode(), 1, Dice_.Below(2) * 90);
            const QRectF room = place.mapRect(QRectF(-7, -4, 14, 8));
            // Tests the middle and the corners of the room with 3 units to spare.
            if (!std::ranges::all_of(QPolygonF(Grown(room, 3)) << room.center(),
                                     [&](QPointF point) { return Router_.IsFree(point); })) {
                continue;
            }
            // Reserved at once, so that later parts and the traces keep clear of it.
            Router_.KeepOut(room);
            Easel_.Add(place.map(Box({-7, -3.3, 14, 6.6}, 1.5)), QColor(kSolder),
                       "chrome rise=2 bevel=2");
            // The body is 7.6 long on solder of 14, which leaves 3.2 of metal showing at both
            // ends.
            const QPainterPath body = place.map(Box({-3.8, -3.2, 7.6, 6.4}, 0.5));
            if (Dice_.Chance(0.28F)) {
                const QRgb colour = kLamps.at(Dice_.Below(kLamps.size()));
                Easel_.Add(body, QColor(colour), "glaze rise=1.5 bevel=2 glow=2.2");
                Lighting_.Lamps.push_back({room.center(), 9, 24, Light(colour) * 2});
            } else {
                Easel_.Add(body, QColor(Dice_.Chance(0.5F) ? 0xA8845CU : kEpoxy),
                           "satin rise=1 bevel=1");
            }
        }
    }

    // In bundles, as on a real board.
    void FillWithTraces() {
        for (int bundle = 0; bundle < 1500; ++bundle) {
            const QPointF first = AnyNode();
            // Even headings only, so lanes set off sideways by whole pitches still start on the
            // grid. A diagonal heading would put them between the nodes.
            const int heading = Dice_.Below(4) * 2;
            for (int lane = 0; lane < 4; ++lane) {
                const QPointF start = At(first, 1, heading * 45).map(QPointF(0, lane * kPitch));
                if (Router_.IsFree(start)) {
                    Trace(start, heading, 10 + Dice_.Below(25), 0.07F);
                    // The start was free a moment ago, so if it is taken now a trace was laid and
                    // needs a via here too. Trace itself adds only the one at the far end.
                    if (!Router_.IsFree(start)) {
                        Vias_ << start;
                    }
                }
            }
        }
    }

    void DrawTraces() {
        Easel_.Add(Stroke(Copper_, 2.2), QColor(0x1E7C78), "satin rise=0.6 bevel=1");
        // Narrower than the copper of 2.2, so a rim of it stays visible on both sides of the
        // light.
        Easel_.Add(Stroke(LiveCyan_, 1.5), QColor(kCyan), "paint glow=1.1");
        Easel_.Add(Stroke(LiveAmber_, 1.5), QColor(kAmber), "paint glow=0.8");
        for (const QPointF& via : Vias_) {
            Easel_.Add(Disc(via, 2.5), QColor(kGold), "bronze level base=0.5 rise=0.8 bevel=1");
            Easel_.Add(Disc(via, 1.1), QColor(0x020608), "matte");
        }
    }

    void Chip(const TChip& chip) {
        QPainterPath pins;
        ForEachPin(chip, [&](QPointF pin, int heading) {
            // Reaches 1 unit back under the body, which is drawn later and hides the joint.
            pins.addPath(At(pin, 1, heading * 45).map(Box({-1, -1.5, 8, 3}, 1)));
        });
        Easel_.Add(pins, QColor(kSolder), "chrome rise=2 bevel=1.5");
        const QRectF body = chip.Body();
        Easel_.Add(Box(body, 2), QColor(kEpoxy).lighter(130),
                   "resin flat level base=2 rise=3 bevel=2");
        Easel_.Add(Disc(body.topLeft() + QPointF(6, 6), 1.8), QColor(kEpoxy),
                   "satin rise=-0.8 bevel=1.2");

        const QStringList lines = QString(chip.Marking).split('\n', Qt::SkipEmptyParts);
        // Centres the lines, which are 10 apart: two of them sit at 5 above and 5 below the
        // middle.
        double y = body.center().y() - 5 * static_cast<double>(lines.size() - 1);
        for (const QString& line : lines) {
            Easel_.Add(Lettering(line, "Liberation Mono", {body.center().x(), y}, 6.5),
                       QColor(kSilkscreen), "paint");
            y += 10;
        }
    }

    void MainDisplay(const QRectF& well) {
        Easel_.Add(Box(Grown(well, 10), 6), QColor(0x687488),
                   "steel flat level base=3 rise=4 bevel=2.5");
        Easel_.Add(Box(Grown(well, 5), 3), QColor(0x0C1016), "satin flat rise=-3 bevel=2");
        Easel_.Add(Box(well), QColor(0x03070C), "matte");
        Easel_.Add(Frame(well, 1.4, 2.8, 3), QColor(kCyan), "glow=0.8");
        Easel_.Add(Box(well),
                   Gradient(well.topLeft(), well.bottomLeft(), {0x010408, 0x020810, 0x041622}),
                   "shine glow=1");

        const double cell = well.width() / core::kBoardCells.Width;
        QPainterPath dots;
        ForEachPixel({core::kBoardCells.Width, core::kBoardCells.Height}, [&](int column, int row) {
            // Each cell loses 2 units on every side, so neighbouring dots are 4 apart.
            dots.addPath(Box(
                Grown({well.topLeft() + QPointF(column, row) * cell, QSizeF(cell, cell)}, -2), 2));
        });
        Easel_.Add(dots, QColor(0x08141E), "shine glow=0.7");

        // A polygon made from a rectangle repeats its first corner at the end; mid(1) drops one of
        // the two, or that corner would get two brackets.
        for (const QPointF& corner : QPolygonF(Grown(well, 7)).mid(1)) {
            const QPointF inwards = well.center() - corner;
            // Flips the bracket so that both arms point towards the middle of the well.
            const QTransform place =
                At(corner).scale(std::copysign(1, inwards.x()), std::copysign(1, inwards.y()));
            Easel_.Add(place.map(Line({{0, 26}, {0, 0}, {26, 0}}, 5)), QColor(kGold),
                       "bronze rest rise=1.5 bevel=1.5");
        }
    }

    void Readout(const QRectF& glass) {
        Easel_.Add(Box(Grown(glass, 4), 4), QColor(0x687488),
                   "steel flat level base=3 rise=3 bevel=2");
        Easel_.Add(Box(glass, 2), QColor(0x040C14), "flat rise=-2 bevel=1 glow=0.6");
        Easel_.Add(Frame(glass, 0, 0.9, 2), QColor(kCyan), "shine glow=0.35");
    }

    void EdgeConnector() {
        const QRectF area = Connector();
        // The area is 90 wide, so there are ten contacts, each 6.6 wide with gaps of 2.4.
        for (double left = area.left(); left < area.right(); left += 9) {
            Easel_.Add(Box({left + 1.2, area.top(), 6.6, area.height()}, 2), QColor(kGold),
                       "bronze level base=0.5 rise=1 bevel=1.5");
        }
    }

    const TEasel& Easel_;
    const TStage& Stage_;
    TTraceRouter Router_;
    TDice Dice_{21};
    QPainterPath Copper_;
    QPainterPath LiveCyan_;
    QPainterPath LiveAmber_;
    // Used as a plain list of points and never drawn as a shape.
    QPolygonF Vias_;
    TLighting Lighting_{
        .Ambient{0.12F, 0.17F, 0.26F}, .Key{0.66F, 0.72F, 0.85F}, .Vignette = 0.45F, .Bloom = 0.3F};
};

}  // namespace

TLighting PaintCircuitBoard(const TEasel& easel, const TStage& stage) {
    return TCircuitBoard(easel, stage).Paint();
}

}  // namespace assets
