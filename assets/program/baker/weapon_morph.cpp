/*
 * Paints the frames of an endless animation in which one weapon's icon melts into the next, and
 * encodes them as FLC. The icons are centred on a canvas of twice the frame's size; for the steps
 * between two of them the pictures are mixed, pulled into drips and blurred into a blot. Each
 * result is shrunk onto the same plaque. At the end all frames get one shared palette, which the
 * encoder relies on.
 */
#include "assets/program/baker/weapon_morph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/drawing/effects.h"
#include "assets/drawing/quantizer.h"
#include "assets/drawing/svg.h"
#include "assets/main/colours.h"
#include "assets/main/icons.h"
#include "assets/main/relief.h"
#include "assets/main/sky.h"
#include "assets/program/baker/flic_writer.h"

namespace assets {
namespace {

constexpr QSize kFrameSize(96, 96);
// Working at double size lets the final shrinking smooth the edges; a figure of 144 pixels ends up
// 72 wide.
constexpr QSize kWorkSize = kFrameSize * 2;
constexpr int kFigureSide = 144;
// Each weapon takes 14 + 11 = 25 frames, which is 1.25 seconds at 50 milliseconds a frame.
constexpr int kStillFrames = 14;
constexpr int kMeltFrames = 11;
constexpr int kMillisecondsPerFrame = 50;

// The player sets this entry to the colour of the dialog, so it serves the background alone.
constexpr int kBackgroundEntry = 22;
constexpr QRgb kBackgroundColour = qRgb(0xc0, 0xc0, 0xc0);

// Its edges are straight or diagonal, which need no blending with the unknown background.
QImage Plaque() {
    constexpr int kCorner = 7;
    QImage plaque = PaintSky(kFrameSize, QRectF({}, kFrameSize).center(), 62);
    for (int y = 0; y < plaque.height(); ++y) {
        for (int x = 0; x < plaque.width(); ++x) {
            const int across = std::min(x, plaque.width() - 1 - x);
            const int down = std::min(y, plaque.height() - 1 - y);
            // The distance to the nearest edge, where the third term cuts the corners diagonally.
            // Pixel (2, 3) gets 2 + 3 - 7 = -2 and is outside, while (3, 4) gets 0 and is on the
            // rim.
            const int depth = std::min({across, down, across + down - kCorner});
            if (depth < 0) {
                plaque.setPixelColor(x, y, Qt::transparent);
            } else if (depth < 4) {
                // Depths 0 and 3 are ink, with gold at 1 and 2 between them. The percentage falls
                // from about 135 at the top left to 72 at the bottom right, and below 100 it
                // darkens.
                plaque.setPixelColor(x, y,
                                     depth % 3 == 0 ? kInk : kGold.lighter(135 - (x + y) / 3));
            }
        }
    }
    return plaque;
}

// The figure run down in drips, from 0 (not at all) to 1.
QImage Dripping(const QImage& figure, double amount) {
    QImage result = BlankImage(figure.size());
    QPainter painter(&result);
    // Stretches each column by itself. With an amount of 1 and a height of 192, a column with drip
    // 0 spans 12 to 174, and one with drip 1 spans 42 to 220, cut off at the image's edge.
    for (int x = 0; x < figure.width(); ++x) {
        const double drip = SmoothScatter(x / 11.0, 0);
        const double top = amount * (12 + 30 * drip);
        const double bottom = figure.height() + amount * (46 * drip * drip - 18);
        painter.drawImage(QRectF(x, top, 1, bottom - top), figure,
                          QRectF(x, 0, 1, figure.height()));
    }
    return result;
}

// Lets the colours run together, and gives the blot a wet edge.
QImage Liquefied(const QImage& figure, int radius) {
    // Without premultiplied colours the alpha can be changed alone, leaving red, green and blue as
    // they are.
    QImage blot = Blurred(figure, radius).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < blot.height(); ++y) {
        for (int x = 0; x < blot.width(); ++x) {
            const QRgb pixel = blot.pixel(x, y);
            // Turns the soft blur into a firm edge: alpha 100 and below vanishes, 110 becomes 120,
            // and 122 or more is opaque.
            const int alpha = std::clamp((qAlpha(pixel) - 100) * 12, 0, 255);
            blot.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha));
        }
    }
    blot.convertTo(QImage::Format_ARGB32_Premultiplied);
    return Outlined(Bevelled(blot, radius / 2.0), radius / 3.0);
}

QImage Melting(const QImage& from, const QImage& to, double progress) {
    // The swell is 0 at both ends and 1 halfway, so the blot is most liquid in the middle, while
    // the share eases from 0 to 1.
    const double swell = std::sin(progress * std::numbers::pi);
    const double share = (1 - std::cos(progress * std::numbers::pi)) / 2;
    QImage mixture = BlankImage(kWorkSize);
    QPainter painter(&mixture);
    // Adding the two weighted pictures keeps spots that are opaque in both fully opaque; painting
    // one over the other would let them turn translucent.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(1 - share);
    painter.drawImage(0, 0, from);
    painter.setOpacity(share);
    painter.drawImage(0, 0, to);
    painter.end();
    return Liquefied(Dripping(mixture, swell * swell), qRound(9 * swell * swell));
}

std::vector<QImage> WeaponFigures(const TArtwork& artwork) {
    std::vector<QImage> figures;
    for (const TIconSource& weapon : kWeaponIcons) {
        const QImage icon = artwork.Icon(weapon.Drawing, kFigureSide);
        // The reference is good only until the next figure is added, as the vector may move its
        // elements.
        QImage& figure = figures.emplace_back(BlankImage(kWorkSize));
        Overlay(figure, icon, figure.rect().center() - icon.rect().center());
    }
    return figures;
}

std::vector<QImage> PaintFrames(const TArtwork& artwork) {
    const QImage plaque = Plaque();
    const auto framed = [&](const QImage& figure) {
        QImage frame = plaque;
        // Painting atop keeps the plaque's own alpha, so no drip shows in the cut corners.
        Overlay(frame, Resized(figure, kFrameSize), {}, QPainter::CompositionMode_SourceAtop);
        return frame;
    };
    const std::vector<QImage> figures = WeaponFigures(artwork);
    std::vector<QImage> frames;
    for (size_t index = 0; index < figures.size(); ++index) {
        const QImage& next = figures[(index + 1) % figures.size()];
        // Equal frames are cheap: the encoder writes an empty frame for each repeat.
        frames.insert(frames.end(), kStillFrames, framed(figures[index]));
        // Progress runs from 1/12 to 11/12; the ends themselves are the still frames.
        for (int step = 1; step <= kMeltFrames; ++step) {
            frames.push_back(framed(Melting(figures[index], next, step / (kMeltFrames + 1.0))));
        }
    }
    return frames;
}

}  // namespace

platform::TBytes WeaponMorph(const TArtwork& artwork) {
    std::vector<QImage> frames = PaintFrames(artwork);
    // The palette is chosen from all frames together, with the background's entry kept fixed.
    const TColourTable palette = ChoosePalette(frames, {{kBackgroundEntry, kBackgroundColour}});
    for (QImage& frame : frames) {
        // Dithering would make the plaque flicker.
        frame = Indexed(frame, palette, TDither::None, kBackgroundEntry);
    }
    return ToFlic(frames, kMillisecondsPerFrame);
}

}  // namespace assets
