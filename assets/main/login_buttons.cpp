/*
 * Paints the caption buttons as bitmaps, one for each pairing of a button with a state. The
 * caption becomes a path, is filled with a gradient at four times the final size, laid over its
 * own blurred glow on black, and shrunk at the end. Button name and state suffix join into the
 * resource name, as in "SignNormal", so an edit to either word renames the resource.
 */
#include "assets/main/login_buttons.h"

#include <array>
#include <string>

#include <QPainterPath>

#include "assets/drawing/effects.h"
#include "assets/drawing/encoding.h"
#include "assets/drawing/svg.h"

namespace assets {
namespace {

constexpr int kOversampling = 4;

struct TButton {
    const char* Name;
    const char* Caption;
    QSize Size;
    int FontHeight;
    bool Framed = false;
};

constexpr std::array kButtons{
    TButton{"Sign", "Name", {52, 20}, 14},
    TButton{"Password", "Password", {76, 20}, 14},
    TButton{"Retype", "Retype", {76, 20}, 14},
    TButton{"Ok", "OK", {48, 36}, 17, true},
};

struct TButtonState {
    const char* Suffix;
    QColor Top;
    QColor Bottom;
    QColor Glow;
};

constexpr std::array kStates{
    TButtonState{"Normal", {0xe6, 0xf6, 0xff}, {0x5a, 0xa8, 0xf5}, {0x20, 0x40, 0xc0, 110}},
    TButtonState{"Enter", {0xff, 0xfb, 0xd6}, {0xff, 0xb0, 0x20}, {0xff, 0x50, 0x10, 230}},
    TButtonState{"Disabled", {0x70, 0x72, 0x88}, {0x48, 0x4a, 0x60}, {0, 0, 0, 0}},
};

QPainterPath Outline(const TButton& button) {
    QFont font("Liberation Sans");
    font.setPixelSize(button.FontHeight * kOversampling);
    font.setBold(true);
    font.setItalic(true);
    font.setHintingPreference(QFont::PreferNoHinting);

    const QRectF area({}, button.Size * kOversampling);
    const QFontMetricsF metrics(font);
    // Text is placed by the left end of its baseline. Going half the width left and half a
    // capital's height down from the centre puts the capitals in the middle; descenders are not
    // counted.
    const QPointF toBaseline(-metrics.horizontalAdvance(button.Caption) / 2,
                             metrics.capHeight() / 2);
    QPainterPath path;
    path.addText(area.center() + toBaseline, font, button.Caption);
    if (button.Framed) {
        // The radius shrinks with the inset, 7 and 5 pixels here, so the corners stay concentric.
        // Under the path's default odd-even rule the ring between the two rectangles is filled,
        // its inside stays empty, and the caption, enclosed by both, is filled again.
        for (const double inset : {3.0 * kOversampling, 5.0 * kOversampling}) {
            const double radius = 10 * kOversampling - inset;
            path.addRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
        }
    }
    return path;
}

QImage PaintButton(const TButton& button, const TButtonState& state) {
    const QPainterPath outline = Outline(button);
    QLinearGradient metal(outline.boundingRect().topLeft(), outline.boundingRect().bottomLeft());
    metal.setStops({{0.2, state.Top}, {0.9, state.Bottom}});

    QImage face = BlankImage(button.Size * kOversampling);
    QPainter(&face).fillPath(outline, metal);

    QImage picture(face.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The glow has to go down before the face, or it would tint the letters.
    Overlay(picture, Blurred(Silhouette(face, state.Glow), 3 * kOversampling));
    Overlay(picture, face);
    return Resized(picture, button.Size);
}

}  // namespace

void AddLoginButtons(TLibraryWriter& library) {
    for (const TButton& button : kButtons) {
        for (const TButtonState& state : kStates) {
            library.Add(platform::TResourceKind::Bitmap, std::string(button.Name) + state.Suffix,
                        ToBmp(PaintButton(button, state)));
        }
    }
}

}  // namespace assets
