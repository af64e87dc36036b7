/*
 * Turns drawings into finished pictures. The constructor forges the two letterings once at a large
 * size, and Logo and ProgramIcon work from these, while Icon renders its drawing anew on each
 * call. Everything is composed from back to front at a working size, and Resized brings it to the
 * size asked for as the last step.
 */
#include "assets/main/artwork.h"

#include <string>
#include <utility>

#include "assets/drawing/effects.h"
#include "assets/drawing/svg.h"
#include "assets/main/block_groups.h"
#include "assets/main/colours.h"
#include "assets/main/relief.h"
#include "assets/main/sky.h"

namespace assets {
namespace {

// Lettering is worked at these sizes, two pixels to a unit of its drawing.
constexpr QSize kLogoSize(1280, 640);
constexpr QSize kInitialSize(640, 640);

// The shape with the holes and gaps closed that have a part of it both above and below.
QImage Solid(QImage shape, const QColor& colour) {
    const QImage source = shape;
    QPainter painter(&shape);
    for (int x = 0; x < source.width(); ++x) {
        QRect span;
        // The span grows from the first to the last fully opaque pixel of the column, so the soft
        // edge outside it stays soft. A column without such a pixel leaves it empty, and nothing
        // is filled.
        for (int y = 0; y < source.height(); ++y) {
            if (qAlpha(source.pixel(x, y)) == 255) {
                span |= QRect(x, y, 1, 1);
            }
        }
        painter.fillRect(span, colour);
    }
    painter.end();
    return shape;
}

// Flat letters as chiselled metal on a thick, rimmed plate. `unit` is a 100th of their height.
QImage Forged(const QImage& letters, double unit) {
    const QImage plate = Solid(Grown(letters, 6 * unit, kInk), kInk);
    const QImage flank = Grown(letters, 1.2 * unit, QColor(0x6b, 0x17, 0x2c));
    const int depth = qRound(6 * unit);

    QImage body = BlankImage(letters.size());
    for (const QImage* layer : {&plate, &flank}) {
        // From the deepest copy to the nearest, so that each covers the one behind it. For the
        // logo `unit` is 2.2 and the depth 13, and the copies go from (4, 13) up to (0, 0).
        for (int step = depth; step >= 0; --step) {
            Overlay(body, *layer, {step / 3, step});
        }
    }
    Overlay(body, Outlined(Bevelled(letters, 4.2 * unit), 1.2 * unit));

    const QImage rim = Grown(body, 1.5 * unit, QColor(0xff, 0xe9, 0xb0));
    QImage result = BlankImage(letters.size());
    Overlay(result, Blurred(Silhouette(rim, WithAlpha(Qt::black, 0.8)), 2 * depth), {0, depth / 2});
    Overlay(result, rim);
    Overlay(result, body);
    return result;
}

}  // namespace

// Folder_ is declared first in the class and is therefore set before Render reads it for the other
// two.
TArtwork::TArtwork(std::filesystem::path folder)
    : Folder_(std::move(folder)),
      Logo_(Forged(Render("logo", kLogoSize), 2.2)),
      Initial_(Forged(Render("initial", kInitialSize), 3.8)) {}

QImage TArtwork::Icon(std::string_view drawing, int side) const {
    constexpr int kOversampling = 4;
    const QImage figure = Render(drawing, QSize(side, side) * kOversampling);
    // Grows with the icon: a side of 64 gives a figure of 256 and a lift of 5, little more than
    // one pixel after the reduction.
    const int lift = figure.width() / 48;

    QImage icon = BlankImage(figure.size());
    Overlay(icon, Blurred(Silhouette(figure, WithAlpha(kInk, 0.35)), lift), {lift / 2, lift});
    Overlay(icon, figure);
    return Resized(icon, {side, side});
}

QImage TArtwork::Logo(int width) const {
    return Resized(Logo_, {width, width / 2});
}

QImage TArtwork::ProgramIcon(int side) const {
    QImage tile = BlankImage(kInitialSize);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 16));
    painter.setBrush(PaintSky(kInitialSize, {320, 320}, 520));
    painter.drawRoundedRect(QRect(34, 34, 572, 572), 110, 110);
    // Both groups are painted before the letter, which covers them where they meet.
    PaintBlockGroup(painter, {"rr/r./r.", {145, 175}, 78, -24, 20, 14});
    PaintBlockGroup(painter, {".c/cc/.c", {505, 465}, 78, 24, 20, 14});
    painter.drawImage(0, 0, Initial_);
    painter.end();
    return Resized(tile, {side, side});
}

QImage TArtwork::Render(std::string_view drawing, QSize size) const {
    return RenderSvg(LoadSvg(Folder_ / (std::string(drawing) + ".svg")), size);
}

}  // namespace assets
