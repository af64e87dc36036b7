/*
 * Turns flat painted shapes into colour, sheen and height on a grid of texels. Add paints a shape
 * into an image of its own, trims it and hands it to Press, which gets the bevel from Profile and
 * blends each texel in through Lay. Shapes build on what is already there, so the order of the
 * calls shapes the result. ToTexels_ is the placement in force: Placed changes it for the length
 * of a callback, and sizes, textures and heights follow it.
 */
#include "assets/styles/relief/relief.h"

#include <limits>
#include <utility>

#include "assets/drawing/effects.h"
#include "assets/drawing/svg.h"
#include "assets/styles/relief/noise.h"

namespace assets {
namespace {

// Smooths the steps that a slanted outline leaves in its bevel. In texels.
constexpr float kProfileSmoothing = 1;
// In units. Profile turns it into texels and divides by it, so the wear pattern has hills about
// six units apart.
constexpr float kChipSize = 6;

// `inwards` must lie between 0 and 1; beyond 2 the root for Round would be of a negative number.
// Halfway in, Round already stands at sqrt(0.5 * 1.5) = 0.87, while Flat stands at 0.5.
float EdgeHeight(TEdge edge, float inwards) {
    switch (edge) {
        case TEdge::Round:
            return std::sqrt(inwards * (2 - inwards));
        case TEdge::Soft:
            return SmoothStep(0, 1, inwards);
        case TEdge::Flat:
            break;
    }
    return inwards;
}

// The part of the image that holds anything, with a clear border around it where there is room.
QRect PaintedBounds(const QImage& image) {
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width();
        while (left < right && row[left] == 0) {
            ++left;
        }
        while (left < right && row[right - 1] == 0) {
            --right;
        }
        // Each row with content adds a box two texels larger on every side, hence a height of 5.
        // An empty row adds a null rectangle, which leaves the union as it was.
        painted |= left < right ? QRect(left - 2, y - 2, right - left + 4, 5) : QRect();
    }
    return painted & image.rect();
}

// Cover moves towards 1 and not towards with.Cover, so callers may leave that field unset.
void Cover(TTexel& texel, const TTexel& with, float share) {
    texel = {.Colour = Mix(texel.Colour, with.Colour, share),
             .Glow = Mix(texel.Glow, with.Glow, share),
             .Sheen = Mix(texel.Sheen, with.Sheen, share),
             .Height = Mix(texel.Height, with.Height, share),
             .Cover = Mix(texel.Cover, 1.0F, share)};
}

// The height of `laid` counts from the surface that it is laid on.
void Lay(TTexel& texel, TTexel laid, float share, TLaying laying, float base) {
    switch (laying) {
        case TLaying::Add:
            // Follows the ground texel by texel, so bumps below show through. The next case starts
            // from one base for the whole stamp and so evens them out.
            laid.Height += texel.Height;
            Cover(texel, laid, share);
            break;
        case TLaying::Rest:
        case TLaying::Level:
            laid.Height += base;
            Cover(texel, laid, share);
            break;
        case TLaying::Sculpt:
            // Only the height changes; colour, sheen and Cover stay, even where nothing has been
            // laid yet.
            texel.Height += laid.Height * share;
            break;
        case TLaying::Paint:
            texel.Colour = Mix(texel.Colour, laid.Colour, share);
            texel.Glow = Mix(texel.Glow, laid.Glow, share);
            break;
        case TLaying::Shine:
            texel.Glow += laid.Glow * share;
            break;
    }
}

}  // namespace

// A painted shape on its way into the relief.
struct TRelief::TStamp {
    QImage Image;   // Not premultiplied.
    QPoint Corner;  // In texels.
    TGrid<float> Cover;
};

// 100 by 50 pixels with 4 samples make 400 by 200 texels. ToTexels_ is built from TexelsPerUnit_,
// so that field has to be declared before it.
TRelief::TRelief(QSize pixels, float zoom, int samples)
    : Texels_(pixels * samples),
      Samples_(samples),
      TexelsPerUnit_(zoom * static_cast<float>(samples)),
      ToTexels_(QTransform::fromScale(TexelsPerUnit_, TexelsPerUnit_)) {}

void TRelief::Add(const QRectF& bounds, const std::function<void(QPainter&)>& draw,
                  const TFinish& finish) {
    const QRect area = TexelBounds(bounds, finish.Blur + finish.Bevel + 2);
    if (area.isEmpty()) {
        return;
    }
    QImage image = BlankImage(area.size());
    {
        // The block ends the painter before the image is read or replaced.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Qt applies the left factor first: units become texels, then the corner of `area` moves
        // to the image's origin.
        painter.setTransform(ToTexels_ * QTransform::fromTranslate(-area.x(), -area.y()));
        draw(painter);
    }
    if (finish.Blur > 0) {
        image = Blurred(image, static_cast<int>(std::lround(finish.Blur * Magnification())));
    }

    const QRect painted = PaintedBounds(image);
    if (!painted.isEmpty()) {
        // Here colours are not scaled by alpha. Lay applies the coverage as its share, so
        // premultiplied colours would count it twice and darken soft edges.
        image = image.copy(painted).convertToFormat(QImage::Format_ARGB32);
        const auto cover = [&](int x, int y) {
            return static_cast<float>(qAlpha(image.pixel(x, y))) / 255;
        };
        Press({image, area.topLeft() + painted.topLeft(), MakeGrid(image.size(), cover)}, finish);
    }
}

void TRelief::Add(const QPainterPath& shape, const QBrush& brush, std::string_view finish) {
    const auto fill = [&](QPainter& painter) { painter.fillPath(shape, brush); };
    Add(shape.boundingRect(), fill, ParseFinish(finish));
}

void TRelief::Rework(const QRectF& bounds,
                     const std::function<void(TTexel&, float x, float y)>& change) {
    const QRect area = ToTexels_.mapRect(bounds).toRect() & QRect({}, Texels_.Size());
    const QTransform toUnits = ToTexels_.inverted();
    ForEachPixel(area.size(), [&](int x, int y) {
        // Half a texel is added so that `change` gets the position of the texel's middle, in units
        // of the current placement.
        const QPointF point = toUnits.map(area.topLeft() + QPointF(x + 0.5, y + 0.5));
        change(Texels_(area.x() + x, area.y() + y), static_cast<float>(point.x()),
               static_cast<float>(point.y()));
    });
}

void TRelief::Placed(const QTransform& placement, const std::function<void()>& draw) {
    // The new placement applies first and the outer one after it, so calls nest: a scale of 2
    // inside a scale of 3 draws at 6.
    const QTransform outer = std::exchange(ToTexels_, placement * ToTexels_);
    draw();
    ToTexels_ = outer;
}

// The determinant is the factor for areas, so its root is the one for lengths. 8 texels per unit
// under a placement of scale 3 give sqrt(576) = 24. Turning does not change it, and abs allows for
// mirroring.
float TRelief::Magnification() const {
    return static_cast<float>(std::sqrt(std::abs(ToTexels_.determinant())));
}

// The margin also reaches beyond the relief, so that a shape which runs off it gets no edge there.
QRect TRelief::TexelBounds(const QRectF& bounds, float margin) const {
    const int texels = static_cast<int>(margin * Magnification()) + 1;
    const QMargins margins(texels, texels, texels, texels);
    return (ToTexels_.mapRect(bounds).toAlignedRect() & QRect({}, Texels_.Size())) + margins;
}

// Stays at the lowest float if the stamp covers nothing, so it needs a stamp with some coverage.
// The stamp may hang over the relief's edge, hence Clamped.
float TRelief::HighestUnder(const TStamp& stamp) const {
    float highest = std::numeric_limits<float>::lowest();
    ForEachPixel(stamp.Cover.Size(), [&](int x, int y) {
        if (stamp.Cover(x, y) > 0) {
            const TTexel& texel = Texels_.Clamped(stamp.Corner.x() + x, stamp.Corner.y() + y);
            highest = std::max(highest, texel.Height);
        }
    });
    return highest;
}

// From 0 at the stamp's outline to 1 where its bevel ends.
TGrid<float> TRelief::Profile(const TStamp& stamp, const TFinish& finish) const {
    // Without a bevel the whole stamp stands at full height. Returning here also keeps the
    // division by Bevel below from meeting zero.
    if (finish.Bevel <= 0) {
        return MakeGrid(stamp.Cover.Size(), [](int, int) { return 1.0F; });
    }
    const float magnification = Magnification();
    const float chipSize = kChipSize * magnification;
    const float chipping = finish.Material.Chipping;
    const TGrid<float> depth = Softened(DepthInside(stamp.Cover), kProfileSmoothing);
    const auto height = [&](int x, int y) {
        float inside = depth(x, y) / magnification;
        // Wear takes off `chipping` at most, so a texel deeper than this would still be past the
        // bevel, and its noise can be skipped.
        if (chipping > 0 && inside > 0 && inside < finish.Bevel + chipping) {
            // Positions count from the relief's corner and not the stamp's, so equal shapes in
            // different places chip differently.
            const float wear = Clouds(static_cast<float>(stamp.Corner.x() + x) / chipSize,
                                      static_cast<float>(stamp.Corner.y() + y) / chipSize, 2);
            // At most half the bevel goes: with Chipping 1.6 and a bevel of 2 the limit is 1, so a
            // texel 1.5 inside drops to 0.5 at the lowest.
            inside -= Saturate(wear) * std::min(chipping, finish.Bevel / 2);
        }
        return EdgeHeight(finish.Edge, Saturate(inside / finish.Bevel));
    };
    // A flat bevel keeps its creases; the others are smoothed over a fifth of their width, here in
    // texels.
    const float smoothing = finish.Edge == TEdge::Flat ? 0 : finish.Bevel * magnification / 5;
    return Softened(MakeGrid(depth.Size(), height), smoothing);
}

void TRelief::Press(const TStamp& stamp, const TFinish& finish) {
    const TGrid<float> profile = Profile(stamp, finish);
    // Only the placement's own scale is left after the division, so a figure drawn at half size
    // also rises half as high.
    const float heightScale = Magnification() / TexelsPerUnit_;
    // Has to be worked out before the loop, which changes the very heights that HighestUnder
    // reads.
    const float base =
        finish.Base * heightScale + (finish.Laying == TLaying::Rest ? HighestUnder(stamp) : 0);
    const QTransform toUnits = ToTexels_.inverted();
    const QRect whole({}, Texels_.Size());

    ForEachPixel(profile.Size(), [&](int x, int y) {
        const QPoint place = stamp.Corner + QPoint(x, y);
        // TexelBounds lets the stamp reach past the relief, so places outside the grid are
        // skipped.
        if (stamp.Cover(x, y) <= 0 || !whole.contains(place)) {
            return;
        }
        TGrain grain;
        if (finish.Material.Texture != nullptr) {
            // Textures are looked up in units of the current placement, so the grain turns and
            // scales with a placed figure.
            const QPointF point = toUnits.map(QPointF(place));
            grain = finish.Material.Texture(static_cast<float>(point.x()),
                                            static_cast<float>(point.y()));
        }
        const TColour colour = Light(stamp.Image.pixel(x, y)) * grain.Tone;
        const TTexel laid{.Colour = colour,
                          .Glow = colour * finish.Glow,
                          .Sheen = finish.Material.Sheen,
                          .Height = (finish.Rise * profile(x, y) + grain.Bump) * heightScale};
        Lay(Texels_(place.x(), place.y()), laid, stamp.Cover(x, y), finish.Laying, base);
    });
}

// Points are scaled first, then turned, then moved. At({10, 0}, 2, 90) takes (1, 0) to (2, 0), on
// to (0, 2) and ends at (10, 2).
QTransform At(QPointF position, double scale, double degrees) {
    return QTransform::fromTranslate(position.x(), position.y())
        .rotate(degrees)
        .scale(scale, scale);
}

}  // namespace assets
