// Bakes the browser's tool bar pictures. Arguments: the drawing, and the folder for the strips.
//
// The browser swaps their key colours for the desktop's own, so a picture that it tints has hard
// edges, and is four times as large as it is shown.

#include <array>
#include <functional>

#include "assets/drawing/baker_main.h"
#include "assets/drawing/effects.h"
#include "assets/drawing/encoding.h"
#include "assets/drawing/svg.h"
#include "assets/main/colours.h"
#include "assets/main/relief.h"
#include "platform/files.h"

namespace assets {
namespace {

// The place of one button in the strip, shown as 32 by 20 pixels.
constexpr QSize kCell{128, 80};
// The middle square of a cell: (128 - 80) / 2 leaves 24 pixels on either side.
constexpr QRect kLinkArea{24, 0, 80, 80};
constexpr int kOutline = 4;
constexpr int kBevel = 5;
constexpr QColor kIndigo(0x4f, 0x42, 0x98);  // shows on light and on dark themes

struct TButton {
    std::string_view Shape;
    QColor HotColour;
};

// Their order here is their order in the strip, from left to right. Each Shape must be the id of
// an element in the drawing, or RenderSvg raises.
constexpr auto kMainButtons = std::to_array<TButton>({
    {"back", kCyan},
    {"forward", kCyan},
    {"home", kOrange},
    {"refresh", kGreen},
    {"stop", kRed},
});

struct TInks {
    QColor Outline;
    QColor Light;
    QColor Body;
    QColor Shade;
};

// Cuts soft edges at half opacity. Points outside the picture count as bare, so Embossed can look
// past the border without a check of its own, and a shape that touches the border still gets its
// light and shade there.
bool Covers(const QImage& shape, QPoint point) {
    return shape.valid(point) && qAlpha(shape.pixel(point)) >= 128;
}

// On a transparent ground, and without a blended pixel.
QImage Embossed(const QImage& shape, const TInks& inks) {
    const QImage rim = Grown(shape, kOutline, Qt::black);
    const QPoint bevel(kBevel, kBevel);
    QImage picture = BlankImage(shape.size());
    for (QPoint point; point.y() < shape.height(); ++point.ry()) {
        for (point.setX(0); point.x() < shape.width(); ++point.rx()) {
            if (Covers(shape, point)) {
                // Looks one bevel down to the right, then one up to the left. In a square over 0
                // to 79, (76, 40) looks at (81, 45), finds nothing and becomes Shade; (3, 40)
                // finds nothing at (-2, 35) and becomes Light. Shade is tested first, so it wins
                // where a stroke is too thin for both.
                picture.setPixelColor(point, !Covers(shape, point + bevel)   ? inks.Shade
                                             : !Covers(shape, point - bevel) ? inks.Light
                                                                             : inks.Body);
            } else if (Covers(rim, point)) {
                picture.setPixelColor(point, inks.Outline);
            }
        }
    }
    return picture;
}

QImage WhiteGround(QSize size) {
    QImage ground = BlankImage(size);
    ground.fill(Qt::white);
    return ground;
}

QImage MainStrip(const std::string& drawing, const std::function<TInks(const TButton&)>& inks) {
    QImage strip = WhiteGround({kCell.width() * int{kMainButtons.size()}, kCell.height()});
    QPoint place;
    for (const TButton& button : kMainButtons) {
        // An element keeps its place in the view box, so the drawing must hold the shapes on top
        // of each other, each placed as in a single cell, not side by side.
        Overlay(strip, Embossed(RenderSvg(drawing, kCell, button.Shape), inks(button)), place);
        place.rx() += kCell.width();
    }
    return strip;
}

void Bake(const TBakerArguments& arguments) {
    const std::string drawing = LoadSvg(arguments.at(0));
    const auto save = [&](const char* name, const QImage& picture) {
        std::filesystem::create_directories(arguments.at(1));
        platform::SaveFile(arguments.at(1) / name, ToPng(picture));
    };

    // Light and Body are the same red, so these pictures have a shaded edge but no lit one.
    save("main.png", MainStrip(drawing, [](const TButton&) {
             return TInks{kIndigo, Qt::red, Qt::red, Qt::darkRed};
         }));
    save("hot_main.png", MainStrip(drawing, [](const TButton& button) {
             const QColor colour = button.HotColour;
             return TInks{kInk, colour.lighter(160), colour, colour.darker(140)};
         }));

    const QImage link = RenderSvg(drawing, kCell, "link").copy(kLinkArea);
    QImage links = WhiteGround(link.size());
    Overlay(links, Embossed(link, {Qt::black, Qt::red, Qt::red, Qt::darkRed}));
    save("links.png", links);
    // Unlike the other three pictures, this one keeps its transparent ground.
    save("hot_links.png", Embossed(link, {kInk, kGold.lighter(160), kGold, kOrange}));
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    return assets::RunBaker(argc, argv, assets::Bake);
}
