/*
 * Loads the transport library and wraps its entry point in a function that hands out managers.
 */
#include "netbattle/session/net_lib.h"

#include <memory>

#include "platform/system/shared_library.h"

namespace netbattle {

TNetLib LoadWirloLibrary(const std::filesystem::path& folder) {
    const std::shared_ptr library = platform::TSharedLibrary::Load(folder, transport::kLibraryName);
    auto* const entry =
        library ? library->Find<transport::TGetNetManager>(transport::kGetNetManagerName) : nullptr;
    // The captured pointer keeps the library loaded, since entry points into it. When entry is
    // null the caller gets a null manager, which TNetworkGame::Open turns into EBadNetworkLibrary.
    const auto getNetManager = [library, entry](transport::DUserInterface& userInterface,
                                                transport::DEventAdvise& advise) {
        transport::DNetManager* manager = nullptr;
        if (entry != nullptr) {
            entry(&userInterface, &advise, &manager);
        }
        return manager;
    };
    return {.GetNetManager = getNetManager, .OpensAside = true};
}

}  // namespace netbattle
