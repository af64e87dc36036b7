#include "netbattle/session/net_lib.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/system/shared_library.h"

namespace netbattle {

TNetLib LoadWirloLibrary(const std::filesystem::path& folder) {
    const std::shared_ptr library = platform::TSharedLibrary::Load(folder, transport::kLibraryName);
    auto* const entry =
        library ? library->Find<transport::TGetNetManager>(transport::kGetNetManagerName) : nullptr;
    const auto getNetManager = [library, entry](transport::DUserInterface& userInterface,
                                                transport::DEventAdvise& advise) {
        transport::DNetManager* manager = nullptr;
        if (entry != nullptr) {
            entry(&userInterface, &advise, &manager);
        }
        return manager;
    };
    const auto wait = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    return {.GetNetManager = getNetManager, .Wait = wait};
}

}  // namespace netbattle
