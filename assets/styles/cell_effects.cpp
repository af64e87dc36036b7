/*
 * Paints the frames of explosions, acid and melting into a relief, and redraws finished pictures
 * as coarse dots. The painters work around a middle at 0, 0 with y growing downwards, and derive
 * everything from their arguments: no state is kept between calls, and the dice start from a fixed
 * seed or from the frame number. So any frame can be painted alone and in any order. Both melting
 * painters go through PaintMelting, which gets only their shape and their number of frames.
 */
#include "assets/styles/cell_effects.h"

#include <numbers>

#include "assets/drawing/effects.h"
#include "assets/styles/relief/noise.h"
#include "assets/styles/relief/shapes.h"

namespace assets {
namespace {

constexpr float kHalfCell = kCell / 2;
constexpr QRectF kCellBounds(-kHalfCell, -kHalfCell, kCell, kCell);
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// The game shows the melting cell beneath these first frames, so the acid must have hidden it by
// the last of them.
constexpr int kCoatingFrames = 4;

// Casts before dividing, as dividing the integers would drop the fraction.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void PaintSparks(TRelief& relief, QRgb colour, float age) {
    // The fixed seed gives the same nine directions and lengths in each frame, so that only age
    // moves the sparks outwards.
    TDice dice(3);
    QPainterPath sparks;
    for (int spark = 0; spark < 9; ++spark) {
        const float angle = (static_cast<float>(spark) + dice.Between(0, 0.7F)) * kTurn / 9;
        const QPointF way = QPointF(std::cos(angle), std::sin(angle)) * dice.Between(10, 14);
        sparks.addPath(Line({way * age * 0.86, way * age}, 1.9 - age * 0.6));
    }
    relief.Add(sparks, QColor(colour), "glow=0.7");
}

// The part of the cell above or below a wavy line.
QPainterPath Liquid(float level, float waves, int seed, float towards) {
    // The far side lies at `towards`: -kCell closes the outline above the wave, kCell below it.
    QPolygonF outline{{kCell, towards}, {-kCell, towards}};
    for (int step = -48; step <= 48; ++step) {
        const float x = static_cast<float>(step) / 2;
        outline << QPointF(x, level + waves * Noise(x / 3.2F + 20, static_cast<float>(seed)));
    }
    return Polygon(outline);
}

void PaintBubbles(TRelief& relief, QRgb hue, const QRectF& area, int count, int seed) {
    TDice dice(seed);
    for (int bubble = 0; bubble < count; ++bubble) {
        const QPointF centre(area.left() + area.width() * dice.Between(0, 1),
                             area.top() + area.height() * dice.Between(0, 1));
        relief.Add(Disc(centre, dice.Between(1.3F, 2.7F)), QColor(hue).lighter(135),
                   "jelly rise=1.8 bevel=2.4 glow=0.2");
    }
}

void PaintAcid(TRelief& relief, const QPainterPath& shape, QRgb hue) {
    const QRectF bounds = shape.boundingRect();
    relief.Add(
        shape,
        Gradient(bounds.topLeft(), bounds.bottomLeft(), {hue, QColor(hue).darker(165).rgb()}),
        "jelly rise=5 bevel=6 glow=0.16");
}

// The acid runs down over the thing, and then both sink away.
void PaintMelting(TRelief& relief, const QPainterPath& thing, QRgb hue, int frame, int frames) {
    if (frame < kCoatingFrames) {
        // Frames 0 to 3 give shares of 1/4 to 4/4, and the last puts the edge 3 units below the
        // cell as a margin for the waves.
        const float level = Mix(-kHalfCell, kHalfCell + 3, Share(frame + 1, kCoatingFrames));
        PaintAcid(relief, thing & Liquid(level, 5, 0, -kCell), hue);
        PaintBubbles(relief, hue, QRectF(QPointF(-6, -8), QPointF(6, level - 7)), frame + 1, frame);
        return;
    }
    // Counts from one: with 10 frames, frame 4 gives 1/6 and frame 9 gives 6/6. There must be more
    // frames than the coating takes, or the divisor is zero.
    const float sunk = Share(frame - kCoatingFrames + 1, frames - kCoatingFrames);
    const float level = Mix(-kHalfCell, kHalfCell - 3, sunk);
    const QPainterPath puddle = Box({-11, kHalfCell - sunk * 8, 22, sunk * 8}, 3);
    // The puddle is joined on before the cut, so one rippling surface trims both shapes. Its seed
    // is the frame, which makes it move.
    PaintAcid(relief, (thing | puddle) & Liquid(level, 2.2F, frame, kCell), hue);
    PaintBubbles(relief, hue, QRectF(QPointF(-8, std::max(level - 7, -9.0F)), QPointF(8, 9)), 5,
                 frame);
}

}  // namespace

void PaintExplosion(TRelief& relief, const TEffectsLook& look, int frame) {
    const float age = Share(frame, kExplosionFrames - 1);
    // Age 3/7 is past 0.4, so the fireball has its full reach from frame 3 on.
    const float reach = Mix(8.0F, 13.0F, SmoothStep(-0.1F, 0.4F, age));
    relief.Rework(kCellBounds, [&](TTexel& texel, float x, float y) {
        const float billows = Clouds(x / (3 + age * 2) + 9, y / (3 + age * 2) + age * 1.5F, 3);
        // This is zero as many times a turn as there are spikes, and there `out` is smallest and
        // the flame longest.
        const float spikes =
            std::abs(std::sin(std::atan2(y, x) * static_cast<float>(look.Spikes) / 2));
        const float out =
            std::hypot(x, y) / reach * (1 + billows * 0.25F + spikes * 0.4F * (1 - age));
        // Burns from the inside: at full age it takes 1.15 from the middle but only 0.3 from the
        // rim, so what lasts longest is where the billows add heat.
        const float burntOut = SmoothStep(0.35F, 1, age) * (1.15F - out * 0.85F);
        const float heat =
            (1.12F - out * out) * (1.35F - age * 0.55F) + billows * age * 0.6F - burntOut;
        if (out < 1 && heat > 0.02F) {
            texel = {.Glow = Ramp(look.Fire, heat), .Cover = 1};
        }
    });
    if (frame > 1) {
        // The last two frames take the lower colour. Fire needs at least five entries for index 4.
        PaintSparks(relief, look.Fire.at(frame < kExplosionFrames - 2 ? 4 : 3), age);
    }
}

void PaintAcidDrop(TRelief& relief, QRgb hue, int frame) {
    // Frame kAcidDropFrames would be a whole turn and equal frame 0, so the animation loops
    // without a jump.
    const double phase = Share(frame, kAcidDropFrames) * kTurn;
    const double width = 9 + std::sin(phase);
    const QPointF tip(std::cos(phase) * 2.2, -11.8 + std::max(std::sin(phase), 0.0) * 1.5);
    QPainterPath drop(tip);
    drop.cubicTo({2.5, -5}, {width, -2.5}, {width, 3.5});
    drop.cubicTo({width, 14.2}, {-width, 14.2}, {-width, 3.5});
    drop.cubicTo({-width, -2.5}, {-2.5, -5}, tip);
    PaintAcid(relief, drop, hue);

    for (int bubble = 0; bubble < 2; ++bubble) {
        // The second bubble is three frames ahead, half of the six. On frame 4 it is at (4 + 3) %
        // 6 = 1, just starting again.
        const double risen = Share((frame + bubble * 3) % kAcidDropFrames, kAcidDropFrames);
        relief.Add(Disc({(3.5 - bubble * 6) * (1 - risen / 2), 8 - risen * 10}, 1.2 + risen),
                   QColor(hue).lighter(160), "jelly rise=1 bevel=2 glow=0.3");
    }
}

void PaintMeltingBlock(TRelief& relief, QRgb hue, int frame) {
    PaintMelting(relief, Box(kCellBounds, 2), hue, frame, kMeltingBlockFrames);
}

void PaintMeltingBall(TRelief& relief, QRgb hue, int frame) {
    PaintMelting(relief, Disc({}, kHalfCell), hue, frame, kMeltingBallFrames);
}

QImage InDots(const QImage& picture, int width) {
    // With dots one pixel wide the test below would take every pixel for a gap and darken the
    // whole picture.
    if (width == 1) {
        return picture;
    }
    const QSize dots = (picture.size() + QSize(width - 1, width - 1)) / width;
    const QImage coarse = Resized(picture, dots).convertToFormat(QImage::Format_ARGB32);
    QImage result(picture.size(), QImage::Format_ARGB32);
    ForEachPixel(result.size(), [&](int x, int y) {
        // The last column and row of a dot are its gap, such as columns 2, 5 and 8 for width 3. A
        // factor below 100 makes darker() brighten, which offsets the dark gaps.
        const bool isGap = x % width == width - 1 || y % width == width - 1;
        result.setPixelColor(x, y,
                             coarse.pixelColor(x / width, y / width).darker(isGap ? 150 : 90));
    });
    return result;
}

}  // namespace assets
