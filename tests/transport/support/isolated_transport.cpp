#include "tests/transport/support/isolated_transport.h"

#include <random>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "tests/support/folders.h"
#include "transport/api/transport_api.h"

namespace tests {
namespace {

// Below the ports that the system hands out by itself.
constexpr int kLowestPort = 20000;
constexpr int kRangeCount = 700;

platform::TFileDescriptor BindPort(int type, int port) {
    platform::TFileDescriptor bound(socket(AF_INET, type | SOCK_CLOEXEC, 0));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (bind(bound.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return {};
    }
    return bound;
}

bool AreFree(int firstPort) {
    for (int offset = 0; offset < TIsolatedTransport::kPortCount; ++offset) {
        if (!BindPort(SOCK_DGRAM, firstPort + offset).IsOpen()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A range belongs to whoever holds the TCP port with its first number.
TIsolatedTransport::TIsolatedTransport(const std::filesystem::path& folder,
                                       std::string_view moreSettings) {
    std::random_device random;
    for (int attempt = 0; attempt < kRangeCount; ++attempt) {
        FirstPort_ = static_cast<uint16_t>(kLowestPort + random() % kRangeCount * kPortCount);
        Reservation_ = BindPort(SOCK_STREAM, FirstPort_);
        if (Reservation_.IsOpen() && AreFree(FirstPort_)) {
            Install(folder, moreSettings);
            return;
        }
    }
    throw platform::EOutOfResources("No range of ports is free");
}

void TIsolatedTransport::Install(const std::filesystem::path& folder,
                                 std::string_view moreSettings) const {
    // Saving replaces a link, where copying would write through it into the game folder.
    platform::SaveFile(folder / transport::kLibraryName,
                       platform::LoadFile(GameFolder() / transport::kLibraryName));
    platform::SaveFile(
        folder / "settings.ini",
        platform::AsBytes(fmt::format("[Network]\nFirstPort = {}\nPortCount = {}\n{}\n", FirstPort_,
                                      kPortCount, moreSettings)));
}

}  // namespace tests
