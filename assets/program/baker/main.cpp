// Bakes the program's own resources. Arguments: the drawings' folder, then the files for the
// library, the logo and the program icon, then the folder of the styles' previews.

#include <string>

#include "assets/drawing/baker_main.h"
#include "assets/drawing/encoding.h"
#include "assets/main/icons.h"
#include "assets/main/scenes.h"
#include "assets/main/string_table.h"
#include "assets/program/baker/credits.h"
#include "assets/program/baker/weapon_morph.h"
#include "core/tables/style_facts.h"
#include "platform/files.h"

namespace assets {
namespace {

using platform::TResourceKind;

constexpr int kManualTargetingString = 65317;
constexpr int kAutomaticStrategies = 4;

void AddProgramStrings(TLibraryWriter& library) {
    library.AddString(33,
                      "System out of resources, Pilex Stalvar is not capable of run this time.");
    library.AddString(49,
                      "There are no styles available, check for the existence of the style dlls.");
    // Stored with both %s still in it.
    library.AddString(50, kMissingStyleFormat);
    library.AddString(kManualTargetingString, "Press F1 to F10 keys to select your target.");
    // The automatic modes follow the manual one directly: strategy 1 gets string 65318 and
    // strategy 4 gets 65321.
    for (int strategy = 1; strategy <= kAutomaticStrategies; ++strategy) {
        library.AddString(
            kManualTargetingString + strategy,
            "Press the \"" + std::to_string(strategy) + "\" key to enter this automatic mode.");
    }
}

// The table of styles decides what is read, not the folder: a style's name gives both the file,
// name plus ".bmp", and the resource, name plus "Preview". Other files in the folder are ignored.
void AddStylePreviews(TLibraryWriter& library, const std::filesystem::path& folder) {
    for (const core::TStyleFacts& style : core::kStyleFacts) {
        const std::string name(style.Name);
        library.Add(TResourceKind::Bitmap, name + "Preview",
                    platform::LoadFile(folder / (name + ".bmp")));
    }
}

void Bake(const TBakerArguments& arguments) {
    const TArtwork artwork(arguments.at(0));
    // Encoded once, because the same bytes go into the library and into a file of their own.
    const platform::TBytes logo = ToPng(artwork.Logo(640));
    const platform::TBytes icon = ToPng(artwork.ProgramIcon(256));

    // Resources may be added in any order, but each needs a path of its own, or Add raises. A
    // style called "Future" would clash with the FuturePreview below.
    TLibraryWriter library;
    AddProgramStrings(library);
    AddCredits(library);
    AddWaitAnimation(library, artwork);
    library.Add(TResourceKind::Icon, "Logo", logo);
    library.Add(TResourceKind::Icon, "ProgramIcon", icon);
    library.Add(TResourceKind::RcData, "WeaponMorph", WeaponMorph(artwork));
    library.Add(TResourceKind::Bitmap, "FuturePreview",
                ToBmp(PaintScene(artwork, FutureStyleScene())));

    AddStylePreviews(library, arguments.at(4));

    // Packs what has been added so far, so every Add has to come before it. The output files are
    // written from here on, after all the drawing is done.
    library.Save(arguments.at(1));
    // Save creates the folder for the library itself; the logo's is created here.
    std::filesystem::create_directories(arguments.at(2).parent_path());
    platform::SaveFile(arguments.at(2), logo);
    platform::SaveFile(arguments.at(3), icon);
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    return assets::RunBaker(argc, argv, assets::Bake);
}
