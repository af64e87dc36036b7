/*
 * Sizes, places and paints the sign shown over the play screen during a pause. ShowFor derives the
 * fonts, the geometry and the cell size from the style and the window's metrics and stores what
 * painting needs; paintEvent then draws from back to front: shadow, plate, inner line, rivets,
 * letters. Both work from the same proportions in cell sizes, so a change to the layout in one
 * must be matched in the other. The drawing helpers pass the painter's pen on from one to the
 * next, which makes their order matter.
 */
#include "shell/window/pause_sign.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "platform/desktop/desktop_text_renderer.h"

namespace shell {
namespace {

// How each style letters its sign: Mystic a gilt stone tablet, EatMe a paper card on the
// table, Classic a riveted steel plate around a lit panel, Digital a glowing display.
struct TSignLook {
    QColor PlateTop;
    QColor PlateBottom;
    QColor Rim;
    QColor InnerLine;
    QColor Title;
    QColor TitleShade;  // an engraving's shadow, or a display's glow
    QColor Hint;
    QColor Panel{};       // lit behind the letters, inside the rim; none where invalid
    qreal Radius = 0;     // of the plate's corners, in cell sizes
    bool Rivets = false;  // at the plate's corners
    bool Glows = false;   // the letters light the plate around them
    bool BoldHint = false;
};

// The entries must stand in the order of the TStyleId values, since SignLook uses the value as an
// index.
constexpr std::array kSignLooks{
    TSignLook{.PlateTop{0x5a, 0x48, 0x34},
              .PlateBottom{0x2c, 0x21, 0x17},
              .Rim{0xd8, 0xb0, 0x58},
              .InnerLine{0x8a, 0x6a, 0x30},
              .Title{0xf4, 0xd0, 0x6c},
              .TitleShade{0x14, 0x0c, 0x06},
              .Hint{0xec, 0xdc, 0xb4},
              .Radius = 0.2},
    TSignLook{.PlateTop{0xff, 0xf8, 0xe6},
              .PlateBottom{0xf0, 0xe2, 0xc0},
              .Rim{0xc4, 0x2a, 0x22},
              .InnerLine{0xe8, 0x9a, 0x80},
              .Title{0xb8, 0x22, 0x18},
              .TitleShade{0xf8, 0xd8, 0xc0},
              .Hint{0x5a, 0x34, 0x1a},
              .Radius = 0.5,
              .BoldHint = true},
    TSignLook{.PlateTop{0xb8, 0xbe, 0xc6},
              .PlateBottom{0x5c, 0x62, 0x6a},
              .Rim{0x2a, 0x2e, 0x34},
              .InnerLine{0x10, 0x10, 0x14},
              .Title{0xff, 0xff, 0x30},
              .TitleShade{0xff, 0x90, 0x00},
              .Hint{0xff, 0xff, 0xff},
              .Panel{0x14, 0x10, 0x0c},
              .Radius = 0.15,
              .Rivets = true,
              .Glows = true},
    TSignLook{.PlateTop{0x06, 0x24, 0x1a},
              .PlateBottom{0x02, 0x10, 0x0a},
              .Rim{0x30, 0xf0, 0x98},
              .InnerLine{0x10, 0x60, 0x40},
              .Title{0x9a, 0xff, 0xc8},
              .TitleShade{0x20, 0xe0, 0x80},
              .Hint{0x60, 0xd8, 0xa0},
              .Radius = 0.1,
              .Glows = true},
};

const TSignLook& SignLook(core::TStyleId style) {
    // A style value beyond the table throws instead of reading past its end.
    return kSignLooks.at(static_cast<size_t>(style));
}

// In cell sizes.
constexpr qreal kShadowWidth = 0.4;
constexpr qreal kRimWidth = 0.3;
constexpr qreal kPadding = 0.6;
constexpr qreal kInnerLine = 0.5;   // from the plate's edge
constexpr qreal kRivetsRoom = 0.4;  // beside a lit panel
constexpr int kTitleHeight = 3;     // in label heights

// The sign's middle stands below the pause box, which lies in the middle of the window.
constexpr double kPlace = 0.62;  // of the window's height

// Leaves a margin for the shadow on every side: with cells of 20 pixels it is 8, so a sign 300
// wide has a plate 284 wide.
QRectF Plate(const QWidget& sign, int cellSize) {
    const qreal shadow = kShadowWidth * cellSize;
    return QRectF(sign.rect()).adjusted(shadow, shadow, -shadow, -shadow);
}

// Paints faint layers from the widest to the narrowest; they add up, so the shadow is darkest next
// to the plate. Cells of 20 give 8 layers of alpha 11, spreading from 6.4 down to 0.8 pixels. The
// minimum of 2 also keeps the division by the number of steps valid. The caller must have switched
// the pen off, or each layer would get an outline.
void DrawShadow(QPainter& painter, const QRectF& plate, qreal radius, int cellSize) {
    const int steps = std::max(2, static_cast<int>(kShadowWidth * cellSize));
    for (int step = steps; step > 0; --step) {
        const qreal spread = step * 0.8;
        painter.setBrush(QColor(0, 0, 0, 90 / steps));
        painter.drawRoundedRect(plate.adjusted(-spread, -spread + 2, spread, spread + 2),
                                radius + spread, radius + spread);
    }
}

// A step inside the rim: a line, or the edge of a lit panel; and light along the top edge.
void DrawInnerLine(QPainter& painter, const QRectF& plate, const TSignLook& look, int cellSize) {
    const qreal inset = kInnerLine * cellSize;
    const qreal radius = look.Radius * cellSize;
    painter.setPen(QPen(look.InnerLine, 1));
    if (look.Panel.isValid()) {
        // The extra room at the sides is the strip for the rivets: with cells of 20, the panel
        // starts 18 pixels from the left edge but 10 from the top.
        const qreal room = kRivetsRoom * cellSize;
        painter.setBrush(look.Panel);
        painter.drawRoundedRect(plate.adjusted(inset + room, inset, -inset - room, -inset),
                                radius / 2, radius / 2);
    } else {
        // A corner inset this far needs a smaller radius, and never a negative one. The table's
        // radii are at most 0.5, the same as the inset, so the line has square corners for now.
        const qreal inner = std::max<qreal>(0, radius - inset);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(plate.adjusted(inset, inset, -inset, -inset), inner, inner);
    }
    QColor light = Qt::white;
    light.setAlpha(60);
    painter.setPen(QPen(light, 1));
    const qreal rim = kRimWidth * cellSize;
    // Runs along the rim's lower edge and stops short of the rounded corners. With cells of 20 and
    // a radius of 0.2, it lies 6 pixels down and starts 7 from the left.
    painter.drawLine(plate.topLeft() + QPointF(radius + rim / 2, rim),
                     plate.topRight() + QPointF(-radius - rim / 2, rim));
    // The rivets are drawn next and must have no outline.
    painter.setPen(Qt::NoPen);
}

void DrawRivets(QPainter& painter, const QRectF& plate, const TSignLook& look, int cellSize) {
    const qreal inset = kInnerLine * cellSize;
    // This is a radius: 2.5 pixels for cells of 20, and 2 for cells of 16 or less.
    const qreal size = std::max(2.0, cellSize / 8.0);
    for (const QPointF corner :
         {plate.topLeft() + QPointF(inset, inset), plate.topRight() + QPointF(-inset, inset),
          plate.bottomLeft() + QPointF(inset, -inset),
          plate.bottomRight() + QPointF(-inset, -inset)}) {
        // The bright centre is shifted up and to the left, so the head looks lit from there.
        QRadialGradient head(corner - QPointF(size / 3, size / 3), size * 1.5);
        head.setColorAt(0, Qt::white);
        head.setColorAt(1, look.PlateBottom.darker(150));
        painter.setBrush(head);
        painter.drawEllipse(corner, size, size);
    }
}

// A glow is eight translucent copies, one and two pixels off in four directions, which blend into
// a halo. Without it, a single opaque copy one pixel down and right gives the shade. The letters
// themselves come last, on top of either.
void DrawText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
              const QColor& colour, const QColor& shade, bool glows) {
    painter.setFont(font);
    if (glows) {
        QColor halo = shade;
        halo.setAlpha(70);
        painter.setPen(halo);
        for (const QPointF offset :
             {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(-2, 0),
              QPointF(2, 0), QPointF(0, -2), QPointF(0, 2)}) {
            painter.drawText(area.translated(offset), Qt::AlignCenter, text);
        }
    } else {
        painter.setPen(shade);
        painter.drawText(area.translated(1, 1), Qt::AlignCenter, text);
    }
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace

TPauseSign::TPauseSign(QWidget& client) : QWidget(&client) {
    // Clicks go through to whatever lies beneath the sign.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TPauseSign::ShowFor(core::TStyleId style, const core::TWindowMetrics& metrics) {
    Style_ = style;
    const std::string_view fontName = core::StyleFacts(style).FontName;
    // The sign is turned here and turned back for the title: a FontHeight of -13 gives a label
    // height of 13 and a title height of -39.
    const int labelHeight = -metrics.FontHeight;
    TitleFont_ = platform::ToQtFont(
        {.Name = std::string(fontName), .Height = -kTitleHeight * labelHeight, .Bold = true});
    // Must come before the title is measured, as the wider spacing adds to its width.
    TitleFont_.setLetterSpacing(QFont::PercentageSpacing, 112);
    HintFont_ = platform::ToQtFont({.Name = std::string(fontName),
                                    .Height = metrics.FontHeight,
                                    .Bold = SignLook(style).BoldHint});

    const int cell = metrics.CellSize;
    const QFontMetrics title(TitleFont_);
    const QFontMetrics hint(HintFont_);
    // Shadow, rim and padding on one side: 26 pixels for cells of 20. The width gets one more cell
    // of room beyond the two frames.
    const int frame = static_cast<int>((kShadowWidth + kRimWidth + kPadding) * cell);
    const int width =
        std::max(title.horizontalAdvance(kTitle), hint.horizontalAdvance(kHint)) + 2 * frame + cell;
    const int height = title.height() + hint.height() + 2 * frame;
    // Centred across the window, with its middle at kPlace of the height. A sign of 200 by 100 in
    // a window of 640 by 480 lies at (220, 247).
    setGeometry((metrics.Window.Width - width) / 2,
                static_cast<int>(metrics.Window.Height * kPlace) - height / 2, width, height);
    CellSize_ = cell;
    show();
    raise();
    // A new style may leave the geometry as it was, and then nothing else would ask for a repaint.
    update();
}

void TPauseSign::paintEvent(QPaintEvent* /*event*/) {
    const TSignLook& look = SignLook(Style_);
    const int cell = CellSize_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QRectF plate = Plate(*this, cell);
    const qreal radius = look.Radius * cell;
    DrawShadow(painter, plate, radius, cell);

    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, look.PlateTop);
    fill.setColorAt(1, look.PlateBottom);
    painter.setBrush(fill);
    painter.setPen(QPen(look.Rim, kRimWidth * cell));
    // A pen is centred on its path, so half its width is taken off to keep the whole rim within
    // the plate.
    const qreal rim = kRimWidth * cell / 2;
    painter.drawRoundedRect(plate.adjusted(rim, rim, -rim, -rim), radius, radius);

    DrawInnerLine(painter, plate, look, cell);
    if (look.Rivets) {
        DrawRivets(painter, plate, look, cell);
    }

    const QFontMetrics title(TitleFont_);
    // The shadow's share is left out here, unlike in ShowFor, because the plate is already inset
    // by it.
    const qreal frame = (kRimWidth + kPadding) * cell;
    const QRectF text = plate.adjusted(frame, frame, -frame, -frame);
    const QRectF titleArea(text.left(), text.top(), text.width(), title.height());
    const QRectF hintArea(text.left(), titleArea.bottom(), text.width(),
                          text.bottom() - titleArea.bottom());
    DrawText(painter, titleArea, kTitle, TitleFont_, look.Title, look.TitleShade, look.Glows);
    // The hint does not glow in any style; its smaller letters get the plain shade instead.
    DrawText(painter, hintArea, kHint, HintFont_, look.Hint, look.TitleShade, false);
}

}  // namespace shell
