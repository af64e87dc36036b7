// Bakes the main resource library. Arguments: the drawings' folder, the library's file.

#include <string>

#include "assets/drawing/baker_main.h"
#include "assets/drawing/encoding.h"
#include "assets/drawing/quantizer.h"
#include "assets/main/icons.h"
#include "assets/main/login_buttons.h"
#include "assets/main/scenes.h"
#include "assets/main/string_table.h"

namespace assets {
namespace {

using platform::TResourceKind;

void AddDialogPictures(TLibraryWriter& library, const TArtwork& artwork) {
    // Hands the painted picture back, so that a second resource can be made from it without
    // painting the scene again.
    const auto add = [&](const std::string& name, const TScene& scene) {
        QImage picture = PaintScene(artwork, scene);
        library.Add(TResourceKind::Bitmap, name, ToBmp(picture));
        return picture;
    };
    // Stores the picture twice: "NetworkWizard" in full colour and "NetworkWizard_256" reduced to
    // a palette. That palette is chosen from this one picture, so the twins do not share one.
    const auto addWithPaletteTwin = [&](const std::string& name, const TScene& scene) {
        const QImage picture = add(name, scene);
        library.Add(TResourceKind::Bitmap, name + "_256",
                    ToBmp(Indexed(picture, ChoosePalette({&picture, 1}), TDither::Diffuse)));
    };
    add("LoginPicture", LoginScene());
    add("NewPlayerPicture", NewPlayerScene());
    add("AboutPicture", AboutScene());
    add("CreditsPicture", CreditsScene());
    addWithPaletteTwin("NetworkWizard", WizardScene());
    addWithPaletteTwin("NetworkResult", ReportScene());
}

void Bake(const TBakerArguments& arguments) {
    // Scene painters keep a reference to the artwork while they work, so it is built first and
    // lives until the whole bake is over.
    const TArtwork artwork(arguments.at(0));
    TLibraryWriter library;
    AddMainStrings(library);
    AddArsenalIcons(library, artwork);
    AddInterfaceIcons(library, artwork);
    AddWaitAnimation(library, artwork);
    AddLoginButtons(library);
    AddDialogPictures(library, artwork);
    // Saving comes last, so that the file gets what every step above has added.
    library.Save(arguments.at(1));
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    return assets::RunBaker(argc, argv, assets::Bake);
}
