// Bakes the five sound libraries into the folder that is named on the command line.

#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string_view>

#include "assets/packing/library_writer.h"
#include "assets/sounds/effects.h"
#include "assets/sounds/tunes.h"
#include "core/tables/style_facts.h"

using namespace assets;

namespace {

// Name is the resource name and Make a function that returns the bytes; it is not called until
// Bake reaches the entry.
struct TSound {
    std::string_view Name;
    platform::TBytes (*Make)();
};

// All sounds of a library are made before Save is called, so an exception from a maker means that
// Save is not reached for that library.
void Bake(const std::filesystem::path& path, std::initializer_list<TSound> sounds) {
    TLibraryWriter library;
    for (const TSound& sound : sounds) {
        library.Add(platform::TResourceKind::RcData, sound.Name, sound.Make());
    }
    library.Save(path);
}

void BakeAll(const std::filesystem::path& folder) {
    const auto libraryOf = [&](core::TStyleId style) {
        return folder / core::StyleFacts(style).SoundModuleName;
    };
    // Each Bake has a writer of its own, so a name may recur between libraries: "Explosion" is
    // Blast here and CircuitBlast in the Digital library.
    Bake(folder / "MGravokSnd.Dll", {{"LineCompleted", RisingChime},
                                     {"PieceDroped", Thud},
                                     {"ExceptionalEvent", Fanfare},
                                     {"Explosion", Blast},
                                     {"Ghost", Wail},
                                     {"Wind", Gust},
                                     {"Acid", Sizzle}});
    Bake(libraryOf(core::TStyleId::Mystic),
         {{"MysticBackSound", MysticTune}, {"Fuse", BurningFuse}});
    Bake(libraryOf(core::TStyleId::EatMe), {{"TicTacTimer", KitchenTick}});
    Bake(libraryOf(core::TStyleId::Classic),
         {{"ClassicBackSound", ClassicTune}, {"TicTacTimer", ClockTick}});
    Bake(libraryOf(core::TStyleId::Digital), {{"DigitalBackSound", DigitalTune},
                                              {"TicTacTimer", CountdownBeep},
                                              {"Explosion", CircuitBlast}});
}

}  // namespace

// Returns 0 when all is baked, 1 after an exception and 2 for a wrong number of arguments. The
// libraries are saved one by one, so a failure in a later one leaves the earlier ones saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " GAME-FOLDER\n";
        return 2;
    }
    try {
        BakeAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
