/*
 * Paints a scene's picture layer by layer, from the sky at the back to the logo in front. The
 * layers between those two are drawn in the scene's own coordinates on empty images three times as
 * large, then laid over the shared picture, plainly or as light. Each step builds on what the
 * picture already holds, so the order of calls in Paint is the order of depth. Shrinking the
 * result at the end smooths its edges.
 */
#include "assets/main/scene.h"

#include <functional>

#include "assets/drawing/effects.h"
#include "assets/drawing/svg.h"
#include "assets/main/colours.h"
#include "assets/main/relief.h"
#include "assets/main/sky.h"

namespace assets {
namespace {

constexpr int kOversampling = 3;
constexpr double kOutline = 1.2 * kOversampling;
constexpr QColor kSparkColour(0xff, 0xe2, 0x9a);

// Holds references to the artwork and the scene, so both must outlive the painter. PaintScene
// makes one and uses it up within a single expression.
class TScenePainter {
public:
    TScenePainter(const TArtwork& artwork, const TScene& scene)
        : Artwork_(artwork), Scene_(scene) {}

    QImage Paint() {
        // The sky is computed pixel by pixel, so it is painted at the final size and then
        // enlarged. This must come first, since Layer takes its size from Picture_.
        Picture_ = Resized(PaintSky(Scene_.Size, Scene_.Flash, Scene_.FlashReach),
                           Scene_.Size * kOversampling);
        AddDistantGroups();
        AddStacks();
        for (const TBlockGroup& group : Scene_.Hurled) {
            AddHurledGroup(group);
        }
        AddSparks();
        AddProps();
        AddFade();
        AddLogo();
        return Resized(Picture_, Scene_.Size).convertToFormat(QImage::Format_RGB32);
    }

private:
    // What `paint` draws, in the scene's coordinates, on an empty layer.
    QImage Layer(const std::function<void(QPainter&)>& paint) const {
        QImage layer = BlankImage(Picture_.size());
        QPainter painter(&layer);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(kOversampling, kOversampling);
        paint(painter);
        return layer;
    }

    // The groups, sinking into `dusk` with their distance from the flash.
    QImage LitGroups(const std::vector<TBlockGroup>& groups, const QColor& near,
                     const QColor& dusk) const {
        return Layer([&](QPainter& painter) {
            for (const TBlockGroup& group : groups) {
                PaintBlockGroup(painter, group);
            }
            // With a reach of 235 the light ends 270 pixels from the flash: `near` holds for the
            // first 54, then turns gradually into `dusk`, which also covers everything beyond.
            QRadialGradient light(Scene_.Flash, Scene_.FlashReach * 1.15);
            light.setStops({{0.2, near}, {1, dusk}});
            // Tints only where blocks are already painted. The gaps stay transparent, and the
            // outline and silhouette made from this layer depend on that.
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(QRect({}, Scene_.Size), light);
        });
    }

    // Screen blending can only brighten the picture, so overlapping lights add up without
    // darkening what lies below. The blur is given in pixels of the finished picture.
    void AddLight(const QImage& light, int blur) {
        Overlay(Picture_, Blurred(light, blur * kOversampling), {},
                QPainter::CompositionMode_Screen);
    }

    void AddDistantGroups() {
        const QImage groups =
            LitGroups(Scene_.Distant, QColor(0x70, 0x28, 0x60, 190), QColor(0x14, 0x0c, 0x38, 170));
        Overlay(Picture_, Blurred(groups, kOversampling));
    }

    void AddStacks() {
        const QImage stacks =
            LitGroups(Scene_.Stacks, WithAlpha(kInk, 0), QColor(0x0b, 0x08, 0x20, 95));
        // The glow goes down before the stacks, which then cover all of it but the halo around
        // them.
        AddLight(Silhouette(stacks, WithAlpha(kSparkColour, 0.3)), 5);
        Overlay(Picture_, Outlined(stacks, kOutline));
    }

    void AddHurledGroup(const TBlockGroup& group) {
        constexpr int kEchoes = 24;
        const QImage piece = Layer([&](QPainter& painter) { PaintBlockGroup(painter, group); });
        // Leads from the flash out through the group, against its flight. A group at (162, 198)
        // with the flash at (202, 202) gets a trail of (-104, -10.4).
        const QPointF backwards = (group.Centre - Scene_.Flash) * 2.6;
        const QImage trail = Layer([&](QPainter& painter) {
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            for (int echo = 0; echo < kEchoes; ++echo) {
                const double age = static_cast<double>(echo) / kEchoes;
                painter.setOpacity(0.16 * (1 - age));
                // The piece is already enlarged. Drawing it into a rectangle of the scene's size
                // cancels the painter's scale, so each echo keeps its full sharpness while the
                // echoes fade from 0.16 towards 0.
                painter.drawImage(QRectF(backwards * age, Scene_.Size), piece);
            }
        });
        AddLight(trail, 3);
        Overlay(Picture_, Outlined(piece, kOutline));
    }

    void AddSparks() {
        constexpr int kSparks = 110;
        const QImage sparks = Layer([&](QPainter& painter) {
            for (int spark = 0; spark < kSparks; ++spark) {
                // The product of two random values favours small distances and crowds the sparks
                // around the flash. Each property of a spark uses its own second argument to
                // Scatter, since sharing one would tie the properties together.
                const double distance = Scatter(spark, 0) * Scatter(spark, 1) * Scene_.FlashReach;
                const QLineF path =
                    QLineF::fromPolar(distance, 360 * Scatter(spark, 2)).translated(Scene_.Flash);
                painter.setPen(
                    QPen(kSparkColour, 0.3 + Scatter(spark, 3), Qt::SolidLine, Qt::RoundCap));
                // A streak covers the outer 2 to 16 percent of the path from the flash, so distant
                // sparks are longer: 4 to 32 pixels at a distance of 200.
                painter.drawLine(path.p2(), path.pointAt(0.98 - 0.14 * Scatter(spark, 4)));
            }
            // The star marks the clash of the hurled groups; a scene without them has only sparks.
            if (!Scene_.Hurled.empty()) {
                PaintStar(painter, Scene_.Flash, Scene_.FlashReach / 4);
            }
        });
        AddLight(sparks, 4);
        AddLight(sparks, 0);
    }

    static void PaintStar(QPainter& painter, QPointF centre, double radius) {
        constexpr int kCorners = 26;
        QPolygonF star;
        for (int corner = 0; corner < kCorners; ++corner) {
            // Even corners are tips of varied length, odd ones the notches between them. kCorners
            // must stay even, or two tips would meet where the polygon closes.
            const double length = corner % 2 == 0 ? 0.45 + 0.55 * Scatter(corner, 5) : 0.17;
            star << centre + QLineF::fromPolar(radius * length, 360.0 * corner / kCorners).p2();
        }
        QRadialGradient blaze(centre, radius);
        blaze.setStops({{0.15, Qt::white}, {0.35, kSparkColour}, {1, WithAlpha(kOrange, 0.3)}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(blaze);
        painter.drawPolygon(star);
    }

    void AddProps() {
        const QImage props = Layer([&](QPainter& painter) {
            for (const TProp& prop : Scene_.Props) {
                painter.save();
                painter.translate(prop.Centre);
                // Rotating after the move turns the icon about its own centre; a positive Roll is
                // clockwise.
                painter.rotate(prop.Roll);
                painter.drawImage(QRectF(-prop.Side / 2.0, -prop.Side / 2.0, prop.Side, prop.Side),
                                  Artwork_.Icon(prop.Drawing, prop.Side * kOversampling));
                painter.restore();
            }
        });
        AddLight(Silhouette(props, WithAlpha(kSparkColour, 0.6)), 6);
        Overlay(Picture_, props);
    }

    void AddFade() {
        Overlay(Picture_, Layer([&](QPainter& painter) {
                    // BlackTop may lie below the picture, which then never turns fully black. Rows
                    // 240 and 300 in a picture 280 high leave the bottom about two thirds dark.
                    QLinearGradient fade(0, Scene_.FadeTop, 0, Scene_.BlackTop);
                    fade.setStops({{0, Qt::transparent}, {1, Qt::black}});
                    painter.fillRect(QRect({}, Scene_.Size), fade);
                }));
    }

    void AddLogo() {
        const QImage logo = Artwork_.Logo(Scene_.LogoWidth * kOversampling);
        // The logo is added after the fade and so is not dimmed by it. It is drawn at the enlarged
        // size, hence the offset in enlarged pixels from centre to centre.
        Overlay(Picture_, logo,
                (Scene_.LogoCentre * kOversampling).toPoint() - logo.rect().center());
    }

    const TArtwork& Artwork_;
    const TScene& Scene_;
    QImage Picture_;
};

}  // namespace

QImage PaintScene(const TArtwork& artwork, const TScene& scene) {
    return TScenePainter(artwork, scene).Paint();
}

}  // namespace assets
