#include "tests/lobbysite/support/running_site.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/errors.h"
#include "tests/lobbysite/support/raw_visitor.h"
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

long TRunningSite::PeakMemory() const {
    std::ifstream status(fmt::format("/proc/{}/status", ProcessId()));
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

std::string TRunningSite::Lobby(int page) const {
    const auto answer = Visitor().Get("/lobby/lobby.asp?Page=" + std::to_string(page));
    return answer ? answer->body : "";
}

int TRunningSite::OpenBattleFrom(const std::string& address) const {
    constexpr std::string_view kForm = "Name=Brawl&PlayerName=Anna&MaxPlayers=3&Rounds=7";
    TRawVisitor visitor(Authority_, address);
    visitor.Send(
        fmt::format("POST /lobby/newSession.asp HTTP/1.1\r\nHost: {0}\r\n"
                    "Origin: http://{0}\r\nConnection: close\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {1}\r\n\r\n{2}",
                    Authority_, kForm.size(), kForm));
    return TRawVisitor::StatusOf(visitor.Answer());
}

}  // namespace tests
