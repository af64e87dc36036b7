/*
 * Fills a resource library with the program's icons, one function for each set. The pictures come
 * from the artwork, are encoded as PNG or BMP and go into the library under fixed names. The wait
 * animation is the exception in that its frames are composed here, from a globe and a ring of
 * painted blocks.
 */
#include "assets/main/icons.h"

#include <span>
#include <string>

#include "assets/drawing/effects.h"
#include "assets/drawing/encoding.h"
#include "assets/drawing/svg.h"
#include "assets/main/block_groups.h"
#include "assets/main/relief.h"

namespace assets {
namespace {

using platform::TResourceKind;

constexpr int kBitmapSide = 32;
constexpr int kWaitFrames = 12;

// The name of the resource, then the path of its drawing in the artwork's folder.
constexpr auto kInterfaceIcons = std::to_array<TIconSource>({
    {"WI", "interface/weapons"},
    {"IWI", "interface/installed_weapons"},
    {"AWI", "interface/available_weapons"},
    {"DI", "interface/defenses"},
    {"IDI", "interface/installed_defenses"},
    {"ADI", "interface/available_defenses"},
    {"KSIcon", "interface/inventory"},
    {"WCTotalMoney", "interface/purse"},
    {"WCCanBuy", "interface/affordable"},
    {"BuyIcon", "interface/buy"},
    {"SellIcon", "interface/sell"},
    {"BulletsIcon", "interface/bullets"},
    {"PropertiesIcon", "interface/properties"},
    {"LargeIconsIcon", "interface/large_icons"},
    {"SmallIconsIcon", "interface/small_icons"},
    {"ListIcon", "interface/list"},
    {"DetailsIcon", "interface/details"},
    {"MoneyIcon", "interface/money"},
    {"AmmoIcon", "interface/ammo"},
    {"KeysIcon", "interface/keys"},
    {"StyleIcon", "interface/style"},
    {"StatusIcon", "interface/status"},
    {"PlayerIcon", "interface/player"},
    {"WinnerIcon", "interface/winner"},
    {"HelpIcon", "interface/help"},
});

QImage OnWhite(const QImage& icon) {
    // A format without alpha, so whatever is clear in the icon has to get its white here, before
    // the icon is laid on top.
    QImage bitmap(icon.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    Overlay(bitmap, icon);
    return bitmap;
}

QImage WaitFrame(const QImage& globe, int frame) {
    constexpr std::array<std::string_view, 6> kComet{"v", "c", "g", "y", "o", "r"};
    // Twelve steps of 30 degrees make a full circle, so the last frame leads back to the first.
    constexpr float kDegreesPerFrame = 360.0F / kWaitFrames;

    QImage picture = BlankImage({256, 256});
    QPainter painter(&picture);
    painter.drawImage(picture.rect().center() - globe.rect().center(), globe);
    painter.translate(128, 128);
    float angle = kDegreesPerFrame * static_cast<float>(frame);
    float size = 14;
    // From the small violet tail to the large red head: the sizes are 14, 19, 24, 29, 34 and 39.
    // Each block is 30 degrees ahead of the one before and is painted after it, so it lies on top
    // where they touch.
    for (const std::string_view block : kComet) {
        // fromPolar counts anticlockwise; the minus sign makes the comet run clockwise.
        PaintBlockGroup(painter, {block, QLineF::fromPolar(98, -angle).p2(), size, -20, 20});
        angle += kDegreesPerFrame;
        size += 5;
    }
    painter.end();
    // Outlined before the reduction from 256 to 64, so the width of 3 comes to less than one pixel
    // in the icon.
    return Resized(Outlined(picture, 3), {kIconSide, kIconSide});
}

}  // namespace

void AddArsenalIcons(TLibraryWriter& library, const TArtwork& artwork) {
    for (const auto icons : {std::span<const TIconSource>(kWeaponIcons), {kDefenseIcons}}) {
        for (const TIconSource& icon : icons) {
            const std::string name(icon.Name);
            library.Add(TResourceKind::Icon, name + "Icon",
                        ToPng(artwork.Icon(icon.Drawing, kIconSide)));
            // Rendered anew at 32 pixels, not shrunk from the icon above, so the shadow is worked
            // out for this size.
            library.Add(TResourceKind::Bitmap, name + "Bmp",
                        ToBmp(OnWhite(artwork.Icon(icon.Drawing, kBitmapSide))));
        }
    }
}

void AddInterfaceIcons(TLibraryWriter& library, const TArtwork& artwork) {
    for (const TIconSource& icon : kInterfaceIcons) {
        library.Add(TResourceKind::Icon, icon.Name, ToPng(artwork.Icon(icon.Drawing, kIconSide)));
    }
    library.Add(TResourceKind::Icon, "ProgramIcon", ToPng(artwork.ProgramIcon(kIconSide)));
}

void AddWaitAnimation(TLibraryWriter& library, const TArtwork& artwork) {
    // Rendered once, as the globe is the same in every frame.
    const QImage globe = artwork.Icon("interface/globe", 164);
    for (int frame = 0; frame < kWaitFrames; ++frame) {
        library.Add(TResourceKind::Icon, "Wait" + std::to_string(frame),
                    ToPng(WaitFrame(globe, frame)));
    }
}

}  // namespace assets
