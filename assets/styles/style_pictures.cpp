/*
 * Paints every picture of one style at one window size. PaintStyle runs a TStylePainter, whose
 * steps call the style's own functions from TStyleArt, each on a fresh TRelief that is then lit
 * and filed by name in Pictures_. The background comes first because PaintMuzzle copies from it at
 * the end. The background and tracker frame are scaled by the window, cells and the large decease
 * by the cell size.
 */
#include "assets/styles/style_pictures.h"

#include "assets/drawing/effects.h"
#include "assets/styles/cell_effects.h"
#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

using core::TUnitColour;

// Along each side of a pixel: 2 averages 4 texels for a background pixel, while 4 averages 16 for
// a sprite pixel.
constexpr int kBackgroundSamples = 2;
constexpr int kSpriteSamples = 4;

// By core::TStandardShape.
constexpr std::array kShapeColours{TUnitColour::Red,     TUnitColour::Cyan, TUnitColour::Yellow,
                                   TUnitColour::Magenta, TUnitColour::Blue, TUnitColour::Green,
                                   TUnitColour::Gray};
// Paint looks up both arrays by the same index, so a new shape without a colour stops the build.
static_assert(kShapeColours.size() == core::kStandardShapes.size());

using TPaint = std::function<void(const TEasel&)>;

// Good for a single call of Paint, which moves the pictures out at the end. The methods append
// animation frames to Pictures_ and so count on starting with it empty.
class TStylePainter {
public:
    TStylePainter(core::TStyleId style, core::TWindowSize size,
                  const std::filesystem::path& sources)
        : Style_(style),
          Size_(size),
          Art_(StyleArt(style)),
          Stage_(MakeStage(style, size)),
          CellSize_(core::WindowMetrics(size).CellSize),
          Figures_(sources / Art_.Folder) {}

    TStylePictures Paint() {
        PaintBackground();
        for (size_t shape = 0; shape < core::kStandardShapes.size(); ++shape) {
            PaintPiece(core::kStandardShapes.at(shape), kShapeColours.at(shape));
        }
        PaintPiece(core::kCrossShape, TUnitColour::Cross);
        PaintWeaponCells();
        PaintEffects();
        PaintTrackerFrame();
        PaintDeceases();
        for (size_t side = 0; side < Stage_.Sides.size(); ++side) {
            PaintMuzzle(std::string(core::kBullHeads.at(side)), Stage_.Sides.at(side));
        }
        return std::move(Pictures_);
    }

private:
    // Taken from the cell and not from the window, so that kCell units fill exactly CellSize_
    // pixels: a cell of 36 pixels gives 1.5.
    float CellZoom() const { return static_cast<float>(CellSize_ / kCell); }

    // `paint` draws around its own origin, and `placement` moves that to where the sprite needs
    // it. The easel refers to a relief that lives only for this call, so `paint` must not keep it.
    QImage Sprite(QSize pixels, float zoom, const QTransform& placement, const TPaint& paint) {
        TRelief relief(pixels, zoom, kSpriteSamples);
        relief.Placed(placement, [&] { paint({relief, Figures_}); });
        return Lit(relief, {.Bloom = 0.2F});
    }

    QImage Cell(const TPaint& paint) {
        // Puts the origin in the middle of the cell, at (12, 12), because pieces, weapons and
        // effects are drawn around their middles.
        return Sprite({CellSize_, CellSize_}, CellZoom(), At({kCell / 2, kCell / 2}), paint);
    }

    void PaintBackground() {
        const float zoom = WindowZoom(Size_);
        TRelief relief((kWindow.size() * zoom).toSize(), zoom, kBackgroundSamples);
        // The style chooses the lighting of its background, while sprites share the fixed one in
        // Sprite.
        const TLighting lighting = Art_.PaintBackground({relief, Figures_}, Stage_);
        Pictures_.Background = Lit(relief, lighting).convertToFormat(QImage::Format_RGB32);
    }

    void PaintPiece(const core::TPieceShape& shape, TUnitColour colour) {
        TPieceModel model{colour, Art_.Hue(colour)};
        if (!core::StyleFacts(Style_).JoinedCells) {
            // A single cell at the origin is enough here, as CellPictureName leaves block and
            // rotation out of the name for such styles.
            model.Cells << QPointF();
            Pictures_.Cells[CellPictureName(Style_, shape, 0, 0)] = {
                Cell([&](const TEasel& easel) { Art_.PaintPiece(easel, model); })};
            return;
        }
        for (const core::TShapeBlock& block : shape.Blocks()) {
            // Block offsets count y upwards and pictures count it downwards: an offset of (1, 1)
            // becomes (24, -24).
            model.Cells << QPointF(block.Offset.X, -block.Offset.Y) * kCell;
        }
        for (int rotation = 0; rotation < core::kRotationCount; ++rotation) {
            PaintJoinedPiece(shape, model, rotation);
        }
    }

    // The whole piece is turned before it is lit, and then cut into its cells.
    void PaintJoinedPiece(const core::TPieceShape& shape, const TPieceModel& model, int rotation) {
        // Positive angles turn clockwise in Qt, so each rotation is a quarter turn anticlockwise.
        const QTransform turn = QTransform().rotate(-90 * rotation);
        // The box around the middles lacks half a cell on every side. Four cells in a row have
        // middles spanning 72 by 0, which grows to 96 by 24.
        const QRectF bounds = Grown(turn.map(model.Cells).boundingRect(), kCell / 2);
        // Turns first and then shifts, so that the turned piece starts at the sprite's top left
        // corner.
        const QTransform placement = turn * At(-bounds.topLeft());
        const QImage whole = Sprite((bounds.size() * CellZoom()).toSize(), CellZoom(), placement,
                                    [&](const TEasel& easel) { Art_.PaintPiece(easel, model); });
        const QPolygonF middles = placement.map(model.Cells);
        for (int block = 0; block < middles.size(); ++block) {
            // Steps back from a cell's middle to its corner and on to pixels. At a zoom of 1.5 a
            // middle at (36, 12) gives the corner (24, 0) and so pixel (36, 0).
            const QPointF corner = (middles[block] - QPointF(kCell, kCell) / 2) * CellZoom();
            Pictures_.Cells[CellPictureName(Style_, shape, block, rotation)] = {
                whole.copy({corner.toPoint(), QSize(CellSize_, CellSize_)})};
        }
    }

    void PaintWeaponCells() {
        for (const auto& names : {std::pair{"GARBAGE", "garbage"}, std::pair{"BALL", "ball"},
                                  std::pair{"DetectMine", "mine"}}) {
            Pictures_.Cells[names.first] = {
                Cell([&](const TEasel& easel) { easel.Draw(names.second); })};
        }
        // Frames are stored in the order of the countdown, so the first one shows 9 and the last
        // one 0.
        for (int count = kBombFrames - 1; count >= 0; --count) {
            Pictures_.Cells["Bomb"].push_back(
                Cell([&](const TEasel& easel) { Art_.PaintBomb(easel, count); }));
        }
    }

    // `look` is whatever the effect's painter takes: the whole TEffectsLook for the explosion,
    // just a hue for the acid ones. Frames count from 0.
    template <typename Look, typename Painter>
    void PaintEffect(const std::string& name, int frames, const Look& look, Painter paint) {
        for (int frame = 0; frame < frames; ++frame) {
            const QImage picture =
                Cell([&](const TEasel& easel) { paint(easel.Relief, look, frame); });
            // The dots are made from the finished picture, so that light and shade fall into them
            // too.
            Pictures_.Cells[name].push_back(InDots(picture, Art_.Effects.Mosaic));
        }
    }

    void PaintEffects() {
        const QRgb acid = Art_.Hue(TUnitColour::Acid);
        PaintEffect("BANG", kExplosionFrames, Art_.Effects, PaintExplosion);
        PaintEffect("ACID", kAcidDropFrames, acid, PaintAcidDrop);
        PaintEffect("ACIDUNIT", kMeltingBlockFrames, acid, PaintMeltingBlock);
        PaintEffect("ACIDBALL", kMeltingBallFrames, acid, PaintMeltingBall);
    }

    void PaintTrackerFrame() {
        const core::TTrackerInfo& tracker = core::StyleLayout(Style_, Size_).Tracker;
        const TTrackerLook& look = Art_.Tracker;
        // Captures local variables by reference, which works because Sprite runs it before this
        // method returns.
        const auto paint = [&](const TEasel& easel) {
            const auto coat = [&](const QPainterPath& shape, const TCoat& with) {
                easel.Add(shape, QColor(with.Colour), with.Finish);
            };
            const QRectF box = InUnits(platform::MakeBounds({}, tracker.Size), Size_);
            // The plate laid on top is 0.9 units smaller on every side, which leaves a black
            // outline.
            easel.Add(Box(box, 4), Qt::black, "matte");
            coat(Box(Grown(box, -0.9), 3.5), look.Plate);
            const QRectF left = InUnits(tracker.Board1, Size_);
            const QRectF right = InUnits(tracker.Board2, Size_);
            for (const QRectF& board : {left, right}) {
                // The inner radius comes to 1.5 - 1.8 and is raised to 0, so the opening has
                // square corners like the mini-board in it.
                coat(Frame(board, 0, 1.8, 1.5), look.Rim);
            }
            // Each caption's plaque runs up to the mini-board that it names.
            QRectF first = InUnits(tracker.Caption1, Size_).adjusted(0, 0, 3, 1);
            QRectF second = InUnits(tracker.Caption2, Size_).adjusted(-3, 0, 0, 1);
            // The rim takes up 1.8 units beside the board, so starting at 2 leaves a gap of 0.2.
            // Only this edge moves; the far one stays where the caption put it.
            first.setLeft(left.right() + 2);
            second.setRight(right.left() - 2);
            for (const QRectF& plaque : {first, second}) {
                coat(Box(plaque, 2), look.Plaque);
            }
        };
        Pictures_.Overlays["SmallMirrorFrame"] = {
            Sprite({tracker.Size.Width, tracker.Size.Height}, WindowZoom(Size_), {}, paint)};
    }

    void PaintDeceases() {
        // No placement is needed, as this figure is drawn from its top left corner.
        Pictures_.Overlays["BigDecease"] = {
            Sprite((kDeceaseSize * CellZoom()).toSize(), CellZoom(), {},
                   [](const TEasel& easel) { easel.Draw("decease"); })};

        const std::map<char, QColor> inks{
            {'#', Qt::white}, {'x', QColor(Art_.Hue(TUnitColour::Explosion))}, {'.', Qt::black}};
        // One pixel stands for one board cell. Each row of the pattern needs at least as many
        // characters as the board has columns, and any character without an ink throws.
        QImage small(core::kBoardCells.Width, std::ssize(Art_.SmallDecease), QImage::Format_ARGB32);
        ForEachPixel(small.size(), [&](int x, int y) {
            small.setPixelColor(x, y, inks.at(Art_.SmallDecease.at(y).at(x)));
        });
        Pictures_.Overlays["SmallDecease"] = {small};
    }

    // The background holds the whole head. The game draws this part of it again, over the pieces.
    void PaintMuzzle(const std::string& name, const TStageSide& side) {
        // Styles whose layout has no bull's head get no overlay.
        if (!side.Muzzle) {
            return;
        }
        const float zoom = WindowZoom(Size_);
        // Adding kMuzzle's corner undoes the shift made in MakeSide: a Muzzle at x = 121 leads
        // back to 100.
        const QRect area(((*side.Muzzle + kMuzzle.topLeft()) * zoom).toPoint(),
                         (kMuzzle.size() * zoom).toSize());
        // The background has no alpha channel, and the masking below needs one to cut into.
        QImage muzzle = Pictures_.Background.copy(area).convertToFormat(QImage::Format_ARGB32);
        // DestinationIn keeps the copied pixels and takes only the alpha of the newly drawn head.
        // The overlay thus has the background's lighting and matches it when drawn over it.
        Overlay(muzzle,
                Sprite(area.size(), zoom, At(-kMuzzle.topLeft()),
                       [](const TEasel& easel) { easel.Draw("bull"); }),
                {}, QPainter::CompositionMode_DestinationIn);
        Pictures_.Overlays[name] = {muzzle};
    }

    core::TStyleId Style_;
    core::TWindowSize Size_;
    // Has to stay above Figures_, whose path is built from Art_.Folder in the constructor.
    TStyleArt Art_;
    TStage Stage_;
    int CellSize_;
    TFigureFolder Figures_;
    TStylePictures Pictures_;
};

}  // namespace

TStyleArt StyleArt(core::TStyleId style) {
    // Indexed by the value of TStyleId, so the order must follow that enum. Only the chosen
    // style's function runs; a value past the end throws.
    constexpr std::array kStyles{MysticArt, EatMeArt, ClassicArt, DigitalArt};
    return kStyles.at(static_cast<size_t>(style))();
}

TStylePictures PaintStyle(core::TStyleId style, core::TWindowSize size,
                          const std::filesystem::path& sources) {
    return TStylePainter(style, size, sources).Paint();
}

// A block's name is a word with one letter at its end. For a block called "WordA" in rotation 2
// the result is "Word2A" with joined cells and plain "Word" without.
std::string CellPictureName(core::TStyleId style, const core::TPieceShape& shape, size_t block,
                            int rotation) {
    const core::TStyleFacts& facts = core::StyleFacts(style);
    const std::string_view blockName = shape.Blocks()[block].Name;
    std::string word(blockName.substr(0, blockName.size() - 1));
    if (!facts.JoinedCells) {
        return word;
    }
    // The cross takes its word and letters from the style's facts and not from its blocks. This
    // applies only to joined cells, since the others have returned by now.
    if (shape.Name == core::kCrossShape.Name) {
        return std::string(facts.CrossImageWord) + std::to_string(rotation) +
               facts.CrossImageLetters.at(block);
    }
    return word + std::to_string(rotation) + blockName.back();
}

}  // namespace assets
