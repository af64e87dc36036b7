/*
 * Turns a relief into a picture. TShader first derives heights, shadows and averaged heights for
 * the whole grid, then works out the light that a single texel reflects. Lit averages this, the
 * cover and the glow over the samples of each pixel, while the values are still linear. It adds
 * bloom, darkens corners and rims, and only then converts to screen colours.
 */
#include "assets/styles/relief/lighting.h"

#include <QVector2D>
#include <QVector3D>

#include "assets/styles/relief/noise.h"

namespace assets {
namespace {

// The y axis points down, so negative x and y mean the upper left; z points to the viewer.
constexpr QVector3D kTowardsKey(-0.44F, -0.56F, 0.70F);
constexpr QVector3D kTowardsViewer(0, 0, 1);

// In units.
constexpr float kShadowFall = 0.8F;  // height lost for each unit of a shadow's length
constexpr float kPenumbra = 1.8F;
constexpr float kHollowRadius = 7;
constexpr float kHollowDepth = 2.6F;
constexpr std::array kBloomRadii{3.0F, 10.0F, 28.0F};

// The height of the shadow over each texel. It sinks as it travels down and to the right, and
// widens on the way.
TGrid<float> ShadowHeights(const TGrid<float>& heights, float texelsPerUnit) {
    TGrid<float> shadow = heights;
    // A row down shifts the shadow by 2 * 0.15 + 0.5 = 0.8 texels on average, close to the slant
    // of kTowardsKey, so a step is about 1.25 texels long. At 4 texels per unit it sinks by 0.25 a
    // row.
    const float fall = kShadowFall * 1.25F / texelsPerUnit;
    for (int y = 1; y < heights.Height(); ++y) {
        for (int x = 0; x < heights.Width(); ++x) {
            // Reads the finished row above, so the rows must run from top to bottom. The weights
            // add up to 1, so only `fall` lowers a broad shadow.
            const float arriving = shadow.Clamped(x - 2, y - 1) * 0.15F +
                                   shadow.Clamped(x - 1, y - 1) * 0.5F + shadow(x, y - 1) * 0.35F;
            shadow(x, y) = std::max(heights(x, y), arriving - fall);
        }
    }
    return shadow;
}

// What a mirror shows: a bright sky up and to the left, a dark horizon, and a paler ground.
float Surroundings(QVector3D normal, QPointF place) {
    // The viewer is not far off, so even a flat mirror shows different things along its length.
    const auto along = static_cast<float>(place.x() * 0.8 + place.y());
    // Positive where the surface leans to the upper left. Without the noise, 0 gives 0.53, 0.4
    // gives 2.03 in the sun's band, -0.3 only 0.03 at the horizon, and -0.8 gives 0.68 from the
    // ground.
    const float skywards = -0.66F * normal.x() - 0.75F * normal.y() + Noise(along / 38, 3) * 0.11F;
    const float sky = 0.5F * SmoothStep(-0.16F, 0, skywards);
    const float sun = 1.5F * SmoothStep(0.02F, 0.34F, skywards) * SmoothStep(0.8F, 0.52F, skywards);
    const float ground = 0.65F * SmoothStep(-0.42F, -0.72F, skywards);
    return 0.03F + sky + sun + ground;
}

// The share of a light from `direction` that the texel sends to the viewer.
TColour Response(const TTexel& texel, QVector3D normal, QVector3D direction) {
    const TSheen& sheen = texel.Sheen;
    const float facing = Saturate(QVector3D::dotProduct(normal, direction));
    // `direction` must have length 1. A full mirror keeps 15% of its matt colour, as Surroundings
    // supplies most of its look.
    TColour response = texel.Colour * (facing * (1 - sheen.Mirror * 0.85F));
    if (sheen.Gloss > 0.05F) {
        const QVector3D halfway = (direction + kTowardsViewer).normalized();
        const float highlight =
            std::pow(Saturate(QVector3D::dotProduct(normal, halfway)), sheen.Polish * 1.6F);
        // The highlight is white on a dull material and takes on the texel's own colour as Mirror
        // grows.
        response +=
            Mix(Grey(1), texel.Colour * 1.5F, sheen.Mirror * 0.75F) * (highlight * sheen.Gloss);
    }
    return response;
}

// Holds references to the texels and the lighting, so both must outlive it. The fields are
// initialised in the order they are declared, and Shadow_ and Average_ read Heights_, so Heights_
// must stay ahead of them.
class TShader {
public:
    TShader(const TRelief& relief, const TLighting& lighting)
        : Texels_(relief.Texels()),
          Lighting_(lighting),
          TexelsPerUnit_(relief.TexelsPerUnit()),
          Heights_(MakeGrid(Texels_.Size(), [&](int x, int y) { return Texels_(x, y).Height; })),
          Shadow_(ShadowHeights(Heights_, TexelsPerUnit_)),
          Average_(Softened(Heights_, kHollowRadius * TexelsPerUnit_)) {}

    TColour Reflected(int x, int y) const {
        const TTexel& texel = Texels_(x, y);
        if (texel.Cover <= 0) {
            return {};
        }
        const QVector3D normal = Normal(x, y);
        // Hollows get less light from around: a texel 2.6 units below the average near it keeps
        // half, while one above it loses nothing.
        const float open = 1 / (1 + std::max(Average_(x, y) - texel.Height, 0.0F) / kHollowDepth);
        // Shadow_ is never below the texel's own height. A shadow 0.9 above it leaves half the key
        // light, and one 1.8 above it leaves none.
        const float sunlit = 1 - SmoothStep(0, kPenumbra, Shadow_(x, y) - texel.Height);

        const float mirrored = texel.Sheen.Mirror *
                               Surroundings(normal, QPointF(x, y) / TexelsPerUnit_) *
                               (0.45F + 0.55F * sunlit);
        // Light that passes through a clear material shows on the slopes facing the lower right,
        // away from the key light.
        const float passed = texel.Sheen.Clarity * Saturate(normal.x() * 0.6F + normal.y() * 0.8F);
        const TColour surrounding = Lighting_.Ambient * (1 - texel.Sheen.Mirror * 0.8F) +
                                    Lighting_.Key * (mirrored + passed);
        // The hollow's factor dims ambient light and lamps, the shadow's factor the direct key
        // light. Lamps thus shine on in the key light's shadow.
        return (texel.Colour * surrounding + Lamplight(x, y, normal)) * open +
               Response(texel, normal, kTowardsKey) * Lighting_.Key * sunlit;
    }

private:
    QVector3D Normal(int x, int y) const {
        // The differences span two texels, so z is that distance in units. At 4 texels per unit, a
        // slope rising 1 in 1 to the right gives (-0.5, 0, 0.5), which leans left by 45 degrees.
        return QVector3D(Heights_.Clamped(x - 1, y) - Heights_.Clamped(x + 1, y),
                         Heights_.Clamped(x, y - 1) - Heights_.Clamped(x, y + 1),
                         2 / TexelsPerUnit_)
            .normalized();
    }

    TColour Lamplight(int x, int y, QVector3D normal) const {
        TColour sum;
        for (const TLamp& lamp : Lighting_.Lamps) {
            const QVector3D towards(QVector2D(lamp.Position - QPointF(x, y) / TexelsPerUnit_),
                                    lamp.Height);
            // Taking off the squared height leaves the distance along the wall, so a lamp is at
            // full strength straight beneath. At one Reach, fading is 2 and a quarter is left.
            // Reach must not be 0.
            const float fading = 1 + (towards.lengthSquared() - lamp.Height * lamp.Height) /
                                         (lamp.Reach * lamp.Reach);
            sum += Response(Texels_(x, y), normal, towards.normalized()) * lamp.Colour *
                   (1 / (fading * fading));
        }
        return sum;
    }

    const TGrid<TTexel>& Texels_;
    const TLighting& Lighting_;
    float TexelsPerUnit_;
    TGrid<float> Heights_;
    TGrid<float> Shadow_;
    TGrid<float> Average_;
};

// Averages `value(x, y)` over the texels of each pixel.
template <typename Value>
auto PerPixel(const TRelief& relief, Value value) {
    const int samples = relief.Samples();
    // Expects a texel grid that is a whole multiple of `samples` in both directions.
    return MakeGrid(relief.Texels().Size() / samples, [&](int x, int y) {
        decltype(value(0, 0)) sum{};
        ForEachPixel({samples, samples},
                     [&](int dx, int dy) { sum += value(x * samples + dx, y * samples + dy); });
        return sum * (1.0F / static_cast<float>(samples * samples));
    });
}

TGrid<TColour> GlowWithBloom(const TRelief& relief, float bloom) {
    const auto glow = PerPixel(relief, [&](int x, int y) { return relief.Texels()(x, y).Glow; });
    const float pixelsPerUnit = relief.TexelsPerUnit() / static_cast<float>(relief.Samples());
    TGrid<TColour> sum = glow;
    for (const float radius : kBloomRadii) {
        // Blurs the plain glow, not the growing sum, so the veils do not feed each other. Bloom
        // 0.3 adds 0.15 of each.
        const TGrid<TColour> veil = Softened(glow, radius * pixelsPerUnit);
        ForEachPixel(sum.Size(), [&](int x, int y) { sum(x, y) += veil(x, y) * (bloom / 2); });
    }
    return sum;
}

}  // namespace

QImage Lit(const TRelief& relief, const TLighting& lighting) {
    const TShader shader(relief, lighting);
    const auto reflected = PerPixel(relief, [&](int x, int y) { return shader.Reflected(x, y); });
    const auto cover = PerPixel(relief, [&](int x, int y) { return relief.Texels()(x, y).Cover; });
    const TGrid<TColour> glow = GlowWithBloom(relief, lighting.Bloom);

    QImage image(cover.Size(), QImage::Format_ARGB32);
    ForEachPixel(image.size(), [&](int x, int y) {
        // 0 in the middle and 0.71 in the corners, whatever the picture's proportions, so corners
        // lose nearly the full Vignette.
        const double offCentre =
            std::hypot((x + 0.5) / image.width() - 0.5, (y + 0.5) / image.height() - 0.5);
        const float kept =
            1 - lighting.Vignette * SmoothStep(0.25F, 0.72F, static_cast<float>(offCentre));
        // Pictures are shown without partial transparency, over dark wells.
        const float rim = cover(x, y) * cover(x, y);
        // The vignette spares the glow. A cover of 0.5 scales the light by 0.25, which the root in
        // Shown turns into about half the brightness.
        image.setPixel(x, y, Shown((reflected(x, y) * kept + glow(x, y)) * rim, cover(x, y)));
    });
    return image;
}

}  // namespace assets
