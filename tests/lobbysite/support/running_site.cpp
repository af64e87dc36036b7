#include "tests/lobbysite/support/running_site.h"

#include "platform/errors.h"
#include "tests/support/folders.h"

namespace tests {

TRunningSite::TRunningSite() {
    const std::string greeting =
        StartAndReadLine(Program_, {{GameFolder() / "GF Lobby Site", "127.0.0.1", "0"}});
    std::smatch address;
    if (!std::regex_search(greeting, address, std::regex("http://(.+)/"))) {
        throw platform::EError("The lobby site did not start");
    }
    Authority_ = address[1];
}

std::string TRunningSite::Lobby(int page) const {
    const auto answer = Visitor().Get("/lobby/lobby.asp?Page=" + std::to_string(page));
    return answer ? answer->body : "";
}

}  // namespace tests
