#pragma once

#include <filesystem>
#include <functional>

#include "transport/api/transport_api.h"

namespace netbattle {

// The transport, as the game reaches it.
struct TNetLib {
    // Null when no manager can be had.
    std::function<transport::DNetManager*(transport::DUserInterface&, transport::DEventAdvise&)>
        GetNetManager;

    // A manager's Open searches and joins for seconds. When this is set it may run on a thread of
    // its own while the windows go on, with the questions it asks put to the main thread.
    bool OpensAside = false;
};

// The library stays loaded while the result or a copy of it lives. Without the library or its
// export there are no managers, and nothing is reported.
TNetLib LoadWirloLibrary(const std::filesystem::path& folder);

}  // namespace netbattle
