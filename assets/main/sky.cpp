/*
 * Computes the sky pixel by pixel from random-looking values that depend on nothing but their
 * arguments, so equal calls give equal pictures. Scatter turns two integers into a value,
 * SmoothScatter blends such values across the plane, and LightAt builds clouds, rays and glow from
 * them. Light has no upper limit until Exposed squeezes it into a byte.
 */
#include "assets/main/sky.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QVector3D>

namespace assets {
namespace {

constexpr QVector3D kNight(0.025F, 0.015F, 0.09F);
constexpr QVector3D kFire(1.0F, 0.2F, 0.1F);
constexpr QVector3D kIce(0.08F, 0.36F, 1.0F);
constexpr QVector3D kFlash(1.0F, 0.72F, 0.4F);

double Ease(double value) {
    const double t = std::clamp(value, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double Clouds(QPointF point) {
    double sum = 0;
    for (int octave = 1; octave <= 16; octave *= 2) {
        // Each octave is twice as fine and half as strong. The weights add up to 31/32, so the sum
        // stays below 1; the shift keeps the octaves from sampling the same spot at the flash.
        sum += SmoothScatter(point.x() * octave + 7 * octave, point.y() * octave) / (2 * octave);
    }
    return sum;
}

// `point` is measured from the flash, in units of its reach.
QVector3D LightAt(QPointF point) {
    // The small addend avoids a division by zero at the flash itself.
    const double distance = std::hypot(point.x(), point.y()) + 1e-6;
    const QPointF direction = point / distance;
    const double clouds = Clouds({point.x() * 2.2, point.y() * 3.4});
    // Depends on the direction alone, so the value is constant along each line from the flash and
    // shows as a ray.
    const double rays = 0.7 * Ease(SmoothScatter(direction.x() * 6, direction.y() * 6) * 2 - 0.6) +
                        0.3 * SmoothScatter(direction.x() * 23, direction.y() * 23);
    const auto side = static_cast<float>(Ease(0.5 + point.x() * 0.9 + (clouds - 0.5)));
    const double glow =
        (0.1 + 2.4 * clouds * clouds) * (0.45 + 1.3 * rays) * std::exp(-1.5 * distance);
    // The core fades four times as fast as the glow: at full reach 0.25 percent of it is left,
    // against 22 percent of the glow.
    const double core = (1.3 + 2.2 * rays) * std::exp(-6 * distance);
    return kNight + (kFire * (1 - side) + kIce * side) * static_cast<float>(1.5 * glow) +
           kFlash * static_cast<float>(core);
}

// Bright light saturates softly, as on film.
int Exposed(float light) {
    // No light gives 0, a light of 1 gives 189, and no amount exceeds 255.
    return qRound(255 * (1 - std::exp(-1.35 * light)));
}

}  // namespace

double Scatter(int item, int aspect) {
    // The arithmetic is unsigned because it is meant to wrap. The 1 keeps Scatter(0, 0) from
    // starting at zero, which every round would leave at zero.
    uint32_t bits =
        static_cast<uint32_t>(item) * 0x9E3779B1U + static_cast<uint32_t>(aspect) * 0x85EBCA77U + 1;
    for (int round = 0; round < 3; ++round) {
        bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    }
    return static_cast<double>(bits) / UINT32_MAX;
}

double SmoothScatter(double x, double y) {
    // Points left of or above the flash have negative coordinates. Rounding down puts -0.3 in the
    // cell from -1 to 0, where a plain cast would choose 0.
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const auto along = [&](int row) {
        return std::lerp(Scatter(left, row), Scatter(left + 1, row), Ease(x - left));
    };
    return std::lerp(along(top), along(top + 1), Ease(y - top));
}

QImage PaintSky(QSize size, QPointF flash, double reach) {
    QImage sky(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QVector3D light = LightAt((QPointF(x, y) - flash) / reach);
            sky.setPixel(x, y, qRgb(Exposed(light.x()), Exposed(light.y()), Exposed(light.z())));
        }
    }
    return sky;
}

}  // namespace assets
