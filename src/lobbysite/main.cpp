// The lobby web site. Arguments, both optional: the IPv4 address to listen on (127.0.0.1 unless
// given; 0.0.0.0 for every one) and the port (that of the setting LobbyHost; 0 for any free one).

#include <sys/resource.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "lobbysite/lobby_site.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace {

constexpr const char* kUsage = "Usage: \"GF Lobby Site\" [ADDRESS [PORT]]";

int ReadPort(std::string_view text) {
    uint16_t port = 0;
    const std::from_chars_result read = std::from_chars(text.begin(), text.end(), port);
    if (read.ec != std::errc() || read.ptr != text.end()) {
        throw platform::EError("Not a port: " + std::string(text));
    }
    return port;
}

std::string PortOf(const std::string& host) {
    const size_t colon = host.rfind(':');
    return colon != std::string::npos ? host.substr(colon + 1) : "80";
}

// The site keeps a descriptor for each of its connections, more than the usual 1,024.
void AllowEveryConnection() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void Serve(const std::vector<std::string>& arguments) {
    if (arguments.size() > 2 || (!arguments.empty() && arguments[0].starts_with('-'))) {
        throw platform::EError(kUsage);
    }
    const std::filesystem::path folder = platform::ProgramFolder();
    const std::string address = arguments.empty() ? "127.0.0.1" : arguments[0];
    const platform::TSettings settings = platform::LoadSettings(folder);
    const int wanted = ReadPort(arguments.size() == 2 ? arguments[1] : PortOf(settings.LobbyHost));

    AllowEveryConnection();
    const platform::TSystemClock clock;
    lobbysite::TLobbySite site(folder / "site", clock, {settings.SiteRootUrl, settings.LobbyHost});
    const int port = site.Bind(address, wanted);
    std::cout << "The lobby is open at http://" << address << ':' << port << "/\n" << std::flush;
    site.Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Serve({argv + 1, argv + argc});
        std::cerr << "The site can take no more connections.\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
