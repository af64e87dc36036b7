/*
 * Cuts the tool bars' picture strips into single images, tints them and pairs them into icons. The
 * constructor loads the four strips and then recolours three of them in place, so the icons handed
 * out later are already tinted. The hot link pictures keep the colours of their file.
 */
#include "browser/button_images.h"

#include <QPixmap>

namespace browser {
namespace {

constexpr QRgb kRed = qRgb(0xFF, 0, 0);
constexpr QRgb kMaroon = qRgb(0x80, 0, 0);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kTeal = qRgb(0, 0x80, 0x80);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// A file holds its pictures side by side, several times as large as they are shown: tinting needs
// hard edges, and shrinking afterwards smooths them.
TImageList LoadStrip(const std::filesystem::path& file, QSize shape) {
    const QImage strip(QString::fromStdString(file));
    // A strip 80 pixels high with the shape 32 by 20 gives pictures 128 wide, so a width of 640
    // holds five.
    const int width = strip.height() * shape.width() / shape.height();
    TImageList list;
    // A file that cannot be read gives an image of height 0, hence a width of 0; without the first
    // test the loop would never end. A remainder narrower than one picture is dropped.
    for (int left = 0; width > 0 && left + width <= strip.width(); left += width) {
        list.push_back(strip.copy(left, 0, width, strip.height()));
    }
    return list;
}

QIcon MakeIcon(const TImageList& normal, const TImageList& hot, size_t index) {
    QIcon icon;
    // Both pictures must exist, or the icon stays empty.
    if (index < normal.size() && index < hot.size()) {
        icon.addPixmap(QPixmap::fromImage(normal[index]), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(hot[index]), QIcon::Active);
    }
    return icon;
}

}  // namespace

TButtonImages::TButtonImages(const std::filesystem::path& folder, const QPalette& palette)
    : MainImages_(LoadStrip(folder / "main.png", kMainSize)),
      HotMainImages_(LoadStrip(folder / "hot_main.png", kMainSize)),
      LinksImages_(LoadStrip(folder / "links.png", kLinkSize)),
      HotLinksImages_(LoadStrip(folder / "hot_links.png", kLinkSize)) {
    // The colours are read once, as the palette is not kept.
    const QRgb highlight = palette.color(QPalette::Light).rgb();
    const QRgb face = palette.color(QPalette::Button).rgb();
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    const QRgb darkShadow = palette.color(QPalette::Shadow).rgb();
    TintImages(MainImages_, {kRed, kMaroon}, {face, shadow}, kWhite);
    TintImages(HotMainImages_, {kWhite, kRed, kMaroon}, {kTeal, kWhite, face}, kTeal);
    TintImages(LinksImages_, {kYellow, kRed, kMaroon, kBlack},
               {highlight, face, shadow, darkShadow}, kWhite);
}

QIcon TButtonImages::MainIcon(size_t index) const {
    return MakeIcon(MainImages_, HotMainImages_, index);
}

QIcon TButtonImages::LinkIcon() const {
    return MakeIcon(LinksImages_, HotLinksImages_, 0);
}

}  // namespace browser
