/*
 * Paints the table as layers, from the planks up to the slates, and returns the light for the
 * scene. Each helper adds to the same easel and covers or reworks what is already there, so the
 * order of calls in PaintPicnicTable decides what lies on top and what is shaded. Random details
 * come from dice with fixed seeds, local to each helper, so a change in one helper leaves the
 * scatter of the others alone.
 */
#include "assets/styles/eatme/picnic_table.h"

#include "assets/styles/relief/noise.h"
#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

constexpr QRgb kChalk = 0xE8E8DC;

void Planks(const TEasel& easel) {
    constexpr double kPlank = 88;
    TDice dice(4);
    // The planks are 2.5 narrower than their spacing, and this dark, lower ground shows through
    // the gaps.
    easel.Add(Box(kWindow), QColor(0x24140A), "level base=-4");
    for (double top = -34; top < kWindow.bottom(); top += kPlank) {
        // The plank is moved by `log` and its placement by the opposite, so it stays where it was
        // on the table, but its grain is taken from another part of the wood.
        const QPointF log(dice.Below(4000), dice.Below(4000));
        easel.Relief.Placed(At(-log), [&] {
            // Factors run from 92 upwards; Qt's darker() lightens when the factor is below 100.
            easel.Add(Box(QRectF(-20, top, 840, kPlank - 2.5).translated(log)),
                      QColor(0xA86E3C).darker(92 + dice.Below(26)),
                      "wood level base=-2 rise=2 bevel=2.5");
        });
    }
}

// 1 on the dyed threads of one direction.
float Stripe(float across) {
    constexpr float kCheck = 17;
    // A period is two checks, 34 units. At 0 the distance from the half phase is 0.5, which gives
    // 1; at 17 it is 0, which gives 0. The change lies around 0.25, so dyed and plain bands are
    // both 17 wide. Taking the floor keeps this true for negative positions.
    const float phase = across / (2 * kCheck);
    return SmoothStep(0.235F, 0.265F, std::abs(phase - std::floor(phase) - 0.5F));
}

// Around the origin. The checks bend where the cloth is rumpled.
void Cloth(const TEasel& easel, QSizeF size) {
    constexpr std::array<QRgb, 3> kWeave{0xF6F0E4, 0xE68A7E, 0xC8242C};
    const auto halfWidth = static_cast<float>(size.width() / 2);
    const auto halfHeight = static_cast<float>(size.height() / 2);
    // The folds push the edge of the cloth about, so the reworked area has a margin of 10 beyond
    // the nominal size.
    easel.Relief.Rework(
        Grown({-halfWidth, -halfHeight, size.width(), size.height()}, 10),
        [&](TTexel& texel, float x, float y) {
            const float folds = Noise((x + Noise(x / 90, y / 70) * 40) / 34 + 7, y / 130) +
                                Noise(x / 60, y / 45 + 5) * 0.5F;
            // The position is shifted before anything is measured from it, so the checks, the
            // threads and the outline all bend together.
            x += folds * 2.6F;
            y += folds * 1.8F;
            // The distance to the nearest edge, negative outside the cloth, where the texel is
            // left as it was.
            const float inside = std::min(halfWidth - std::abs(x), halfHeight - std::abs(y));
            if (inside > 0) {
                const TGrain grain = kCloth.Texture(x, y);
                // The second step has its edges reversed and so falls: the border is 0.6 higher up
                // to 5 units in and level with the rest from 6.5. At 3 units the hem is 1.6, at 10
                // it is 1.
                const float hem = SmoothStep(0, 1.5F, inside) + SmoothStep(6.5F, 5, inside) * 0.6F;
                // No dyed stripe, one, or two crossing give 0, 0.5 or 1, which are the three
                // colours of kWeave. The texel is replaced as a whole, so nothing of the planks
                // remains in it.
                texel = {.Colour = Ramp(kWeave, (Stripe(x) + Stripe(y)) / 2) * grain.Tone,
                         .Height = 1.5F + hem + (folds + 1) * 3.2F * SmoothStep(-20, 40, inside) +
                                   grain.Bump,
                         .Cover = 1};
            }
        });
}

void Tray(const TEasel& easel, const QRectF& well) {
    // From the rim inwards: a steel edge, a chrome frame, the sunken pan and its floor. Each later
    // shape covers the middle of the one before.
    easel.Add(Box(Grown(well, 12), 17), QColor(0x6A6A70), "steel level base=13 rise=3 bevel=2.5");
    easel.Add(Frame(well, 8, 12.5, 17), QColor(0xA8A8B0), "chrome rise=2 bevel=2.2");
    easel.Add(Box(Grown(well, 5), 9), QColor(0x38363A), "satin soft rise=-9 bevel=6");
    easel.Add(Box(well, 3), QColor(0x1F1C20), "cloth");

    // A quilted floor, darkened by many bakes.
    easel.Relief.Rework(well, [&](TTexel& texel, float x, float y) {
        constexpr float kQuilt = 0.2618F;
        // The well's width counts as 240 units, and `down` uses the width as well, so the quilting
        // stays square in a well that is taller than wide.
        const auto across = static_cast<float>((x - well.left()) * 240 / well.width());
        const auto down = static_cast<float>((y - well.top()) * 240 / well.width());
        // A wave at kQuilt repeats about every 24 units, so ten times across. Where the two waves
        // cancel the height is 0, which draws the diagonal seams; the absolute value makes every
        // field between them bulge upwards.
        texel.Height += std::abs(std::cos(across * kQuilt) + std::cos(down * kQuilt)) * 0.5F;
        // The stains follow the position on the table, not in the tray, so the two trays are
        // stained differently.
        texel.Colour = texel.Colour * Mix(Grey(1), TColour{1.35F, 0.9F, 0.55F},
                                          SmoothStep(0.05F, 0.6F, Clouds(x / 55, y / 55, 4)));
    });
}

// The shade of a tree, over all that has been laid so far.
void LeafShade(const TEasel& easel) {
    easel.Relief.Rework(kWindow, [](TTexel& texel, float x, float y) {
        const float leaves =
            Clouds((x + y * 0.4F) / 48, y / 40 + 3, 2) + Noise(x / 260, y / 260) * 0.3F;
        // Sunny spots are lifted a little above their own colour, and shaded ones lose more red
        // than blue, which makes the shade cool.
        texel.Colour = texel.Colour * Mix(Grey(1.08F), TColour{0.62F, 0.64F, 0.72F},
                                          SmoothStep(-0.05F, 0.3F, leaves));
    });
}

// A chalk board in a wooden frame.
void Slate(const TEasel& easel, const QRectF& face) {
    easel.Add(Box(Grown(face, 5), 5), QColor(0xE0B478), "wood rest rise=4 bevel=2.5");
    easel.Add(Box(face, 2), QColor(0x16181A), "slate flat rise=-2 bevel=1");
}

// Each score has an arrow to its tray.
void ScoreSlate(const TEasel& easel, const TStage& stage) {
    // For rectangles in Qt, | gives the smallest one around both, so its centre lies between the
    // two scores and the rule can divide them.
    const QRectF scores = stage.Sides[0].Score | stage.Sides[1].Score;
    const QRectF face(QPointF(stage.Axis - 56, scores.top() - 7),
                      QPointF(scores.right() - 3, scores.bottom() + 7));
    Slate(easel, face);
    const double rule = scores.center().y();
    easel.Add(Line({{face.left() + 8, rule}, {face.right() - 8, rule - 0.8}}, 1.2),
              Tint(kChalk, 0.5F), "paint cloth");
    for (const TStageSide& side : stage.Sides) {
        // The arrow is drawn pointing right. An Inwards of 1 mirrors it to point left, away from
        // the axis.
        const QTransform arrow =
            At({face.left() + 13, side.Score.center().y()}).scale(-side.Inwards, 1);
        easel.Add(arrow.map(Line({{-7, 0}, {7, 0}, {2, -5}, {7, 0}, {2, 5}}, 2)), QColor(kChalk),
                  "paint cloth");
    }
}

void Biscuits(const TEasel& easel, double axis) {
    constexpr std::array<QRgb, 5> kIcings{0xF03C8C, 0x20A8E0, 0x6A3418, 0x50B020, 0xE82830};
    // Offsets from the axis, one for each letter. The step of 64 from T to M, against 38 from A to
    // T, splits the letters into two words.
    constexpr std::array kPlaces{-96, -52, -14, 50, 98};
    const QString letters = "EATME";
    TDice dice(12);
    for (int letter = 0; letter < letters.size(); ++letter) {
        const QPointF centre(axis + kPlaces.at(letter), 34 + dice.Between(-2, 2));
        easel.Relief.Placed(At(centre, 1, dice.Between(-9, 9)), [&] {
            const QPainterPath shape = Lettering(letters[letter], "Liberation Sans", {}, 35);
            // The same letter twice: a wide stroke swells it into the biscuit, and a narrow one
            // leaves crust showing around the icing.
            easel.Add(shape | Stroke(shape, 10), QColor(0xF0C47C), "crust rest rise=6 bevel=4");
            easel.Add(shape | Stroke(shape, 1.5), QColor(kIcings.at(letter)),
                      "glaze rise=2.4 bevel=3.4");
        });
    }
}

void Crumbs(const TEasel& easel, QPointF centre, float spread, int count) {
    // The count is also the seed, so two heaps with equal counts would have the same pattern. The
    // four calls below use different ones.
    TDice dice(count);
    for (int crumb = 0; crumb < count; ++crumb) {
        // The last factor draws each crumb towards the centre by a random amount, which makes the
        // heap denser in the middle.
        const QPointF place = centre + QPointF(dice.Between(-1, 1), dice.Between(-1, 1)) * spread *
                                           dice.Between(0.3F, 1);
        easel.Add(At(place, dice.Between(0.7F, 2.1F), crumb * 67)
                      .map(Polygon({{-1.2, -0.6}, {0.2, -1.1}, {1.3, 0}, {0.5, 1}, {-0.9, 0.8}})),
                  QColor(0xE6B468).darker(90 + dice.Below(50)), "rise=1.8 bevel=1.2");
    }
}

// Plates come before the food and the cup that stand on them. Places given by `axis` follow the
// middle between the wells, the others are fixed in the window.
void Dishes(const TEasel& easel, double axis) {
    easel.Draw("plate", At({34, 22}, 1.05));
    easel.Draw("melon", At({44, 14}, 0.95, -28));
    easel.Draw("plate", At({762, 36}, 0.74));
    easel.Draw("cup", At({762, 36}));
    easel.Draw("napkin", At({26, 300}, 1, 3));
    easel.Draw("fork", At({36, 300}, 1, 2));
    easel.Draw("knife", At({742, 290}, 1, -1));
    easel.Draw("spoon", At({777, 296}, 1, 3));
    easel.Draw("plate", At({axis, 384}, 0.9));
    easel.Draw("pie", At({axis, 384}, 0.96));
    easel.Draw("plate", At({792, 492}, 0.95));
    for (const QTransform& place :
         {At({772, 472}, 1, 20), At({790, 506}, 1, 140), At({602, 40}, 1, 75)}) {
        easel.Draw("cookie", place);
    }
    for (const QTransform& place :
         {At({axis - 24, 190}, 1, 35), At({axis + 22, 194}, 0.9, -60), At({168, 42}, 1, 70),
          At({204, 30}, 0.85, -20), At({32, 470}, 1, -25), At({axis + 2, 566}, 1, 100)}) {
        easel.Draw("strawberry", place);
    }
    easel.Draw("daisy", At({axis - 26, 484}, 1));
    easel.Draw("daisy", At({axis + 20, 500}, 0.8, 12));
    easel.Draw("daisy", At({668, 34}, 0.9, 5));
    easel.Draw("daisy", At({34, 140}, 0.9, 9));
}

}  // namespace

TLighting PaintPicnicTable(const TEasel& easel, const TStage& stage) {
    Planks(easel);
    // The cloth is turned by 38 degrees about its own middle, which is why Cloth works around the
    // origin.
    easel.Relief.Placed(At({stage.Axis - 40, 446}, 1, 38), [&] { Cloth(easel, {466, 556}); });
    Crumbs(easel, {620, 46}, 42, 26);
    Crumbs(easel, {stage.Axis, 300}, 50, 18);
    Crumbs(easel, {750, 430}, 36, 21);
    Crumbs(easel, {250, 44}, 34, 12);
    // Only the planks, the cloth and the crumbs are shaded. Whatever is laid after this call keeps
    // its full colour.
    LeafShade(easel);
    Dishes(easel, stage.Axis);
    Biscuits(easel, stage.Axis);
    for (const TStageSide& side : stage.Sides) {
        Tray(easel, side.Well);
        Slate(easel, side.Ticker.adjusted(0, 3, 0, -3));
    }
    ScoreSlate(easel, stage);
    Slate(easel, {stage.Axis - 56, stage.StyleTicker.center().y() - 21, 119.5, 42});
    return {.Ambient{0.27F, 0.28F, 0.36F}, .Key{1.15F, 1.05F, 0.86F}, .Vignette = 0.42F};
}

}  // namespace assets
