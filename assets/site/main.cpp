// Bakes the lobby site's pictures. Arguments: the drawings' folder, and the folder for the
// pictures.

#include <array>

#include "assets/drawing/baker_main.h"
#include "assets/drawing/encoding.h"
#include "assets/main/icons.h"
#include "assets/main/scenes.h"
#include "assets/main/sky.h"
#include "platform/files.h"

namespace assets {
namespace {

constexpr int kSiteIconSide = 144;

// Each is both the drawing to load and, by its last part, the name of the picture.
constexpr std::array kInterfaceIcons{
    "interface/globe", "interface/weapons", "interface/winner",    "interface/defenses",
    "interface/help",  "interface/purse",   "interface/inventory", "interface/properties"};

void Bake(const TBakerArguments& arguments) {
    const TArtwork artwork(arguments.at(0));
    const auto save = [&](const std::filesystem::path& name, const QImage& picture) {
        // The slash binds tighter than the +=, so the ending is added to the whole path:
        // "interface/globe" is saved as globe.png right in the folder. As the drawing's own folder
        // is dropped, last parts must differ between all the pictures saved here.
        platform::SaveFile(arguments.at(1) / name.filename() += ".png", ToPng(picture));
    };

    // Weapons and interface icons share one size, so the site can show them side by side.
    for (const TIconSource& weapon : kWeaponIcons) {
        save(weapon.Drawing, artwork.Icon(weapon.Drawing, kSiteIconSide));
    }
    for (const char* drawing : kInterfaceIcons) {
        save(drawing, artwork.Icon(drawing, kSiteIconSide));
    }
    save("logo", artwork.Logo(640));
    save("icon", artwork.ProgramIcon(kSiteIconSide));
    save("sky", PaintSky({900, 520}, {450, -30}, 430));
    save("battle", PaintScene(artwork, SiteScene()));
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    return assets::RunBaker(argc, argv, assets::Bake);
}
