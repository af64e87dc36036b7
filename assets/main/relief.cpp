/*
 * Gives flat shapes depth by measuring how far each pixel lies from the shape's edge. One table of
 * distances is built per call from the alpha channel; Bevelled turns its slopes into light and
 * shade, while Grown cuts it off at a width to get a wider mask. The arguments stay untouched and
 * the results have their size, so a rim that would cross the image's border is cut there.
 */
#include "assets/main/relief.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QVector3D>

#include "assets/drawing/effects.h"
#include "assets/drawing/svg.h"
#include "assets/main/colours.h"

namespace assets {
namespace {

enum class TSide { Inside, Outside };

// For each pixel on one side of a shape's edge, the distance to that edge; 0 on the other side.
class TEdgeDistances {
public:
    TEdgeDistances(const QImage& shape, TSide side) : Size_(shape.size()) {
        for (int y = 0; y < Size_.height(); ++y) {
            for (int x = 0; x < Size_.width(); ++x) {
                const float alpha = static_cast<float>(qAlpha(shape.pixel(x, y))) / 255;
                const float cover = side == TSide::Inside ? alpha : 1 - alpha;
                // A partly covered pixel holds the edge itself, and its cover serves as the
                // distance: alpha 51 gives 0.2 inside and 0.8 outside. Full pixels start at kFar
                // and wait for the sweeps to lower them.
                Distances_.push_back(cover < 1 ? cover : kFar);
            }
        }
        // A sweep looks only at pixels it has already passed, so it carries distances down the
        // picture. Reversing the list turns the picture by half a turn, which lets the same sweep
        // carry them up; the second reversal restores the order.
        Sweep();
        std::ranges::reverse(Distances_);
        Sweep();
        std::ranges::reverse(Distances_);
    }

    float At(int x, int y) const {
        return Distances_[std::clamp(y, 0, Size_.height() - 1) * Size_.width() +
                          std::clamp(x, 0, Size_.width() - 1)];
    }

private:
    static constexpr float kFar = 1e6F;

    struct TStep {
        int X;
        int Y;
        float Length;
    };
    // Each length is the straight distance of its step, such as 2.236 for two across and one up.
    // The longer steps keep slanted distances closer to the truth.
    static constexpr std::array<TStep, 8> kStepsBack{{
        {-1, 0, 1},
        {0, -1, 1},
        {-1, -1, 1.414F},
        {1, -1, 1.414F},
        {-2, -1, 2.236F},
        {2, -1, 2.236F},
        {-1, -2, 2.236F},
        {1, -2, 2.236F},
    }};

    void Sweep() {
        auto distance = Distances_.begin();
        for (int y = 0; y < Size_.height(); ++y) {
            for (int x = 0; x < Size_.width(); ++x, ++distance) {
                for (const TStep& step : kStepsBack) {
                    *distance = std::min(*distance, At(x + step.X, y + step.Y) + step.Length);
                }
            }
        }
    }

    QSize Size_;
    std::vector<float> Distances_;
};

}  // namespace

QImage Bevelled(const QImage& shape, double width) {
    const QVector3D light = QVector3D(-0.55F, -0.83F, 0).normalized();
    const TEdgeDistances depth(shape, TSide::Inside);
    const auto height = [&](int x, int y) {
        return std::min(depth.At(x, y), static_cast<float>(width));
    };

    QImage lighting = BlankImage(shape.size());
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            // Points downhill, out of the shape. At a left edge with heights 1 and 3 on either
            // side it is -2, halved because the two samples lie two pixels apart; against the
            // light that gives about 0.55, a highlight of half opacity. Beyond `width` the heights
            // are equal and nothing is lit.
            const QVector3D outward(height(x - 1, y) - height(x + 1, y),
                                    height(x, y - 1) - height(x, y + 1), 0);
            const float lit = std::clamp(QVector3D::dotProduct(outward / 2, light), -1.0F, 1.0F);
            lighting.setPixelColor(x, y,
                                   lit > 0 ? QColor::fromRgbF(1, 1, 0.96F, 0.9F * lit)
                                           : QColor::fromRgbF(0.25F, 0.02F, 0.15F, -0.7F * lit));
        }
    }
    QImage result = shape;
    Overlay(result, lighting, {}, QPainter::CompositionMode_SourceAtop);
    return result;
}

QImage Grown(const QImage& shape, double width, const QColor& colour) {
    const TEdgeDistances gap(shape, TSide::Outside);
    QImage mask = BlankImage(shape.size());
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            // The last pixel fades out: with a width of 3, a gap of 3.4 is covered by 0.6 and a
            // gap of 4 not at all.
            const double cover = std::clamp(width + 1 - gap.At(x, y), 0.0, 1.0);
            mask.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * cover)));
        }
    }
    return Silhouette(mask, colour);
}

QImage Outlined(const QImage& shape, double width) {
    QImage result = Grown(shape, width, kInk);
    Overlay(result, shape);
    return result;
}

}  // namespace assets
