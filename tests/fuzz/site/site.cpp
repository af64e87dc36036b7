// The site's answers to requests that say anything. An input is a few requests, each a request
// line, header lines and a body, as on the wire but with bare line ends; "\n--\n" parts them.

#include <algorithm>
#include <array>

#include "launcher/api/session_file_type.h"
#include "launcher/session_file.h"
#include "lobbysite/fields.h"
#include "lobbysite/lobby_site.h"
#include "tests/fuzz/frame/harness.h"
#include "tests/support/folders.h"
#include "tests/support/manual_time.h"

namespace fuzz {
namespace {

using namespace lobbysite;

constexpr std::string_view kParting = "\n--\n";
// Check fails on any other status, so a new one of the site's has to be added here.
constexpr std::array kStatuses{200, 400, 403, 404, 410, 429, 431, 503};

// Takes the line and its end off the caller's text. The last line may lack an end: for "ab" the 3
// to remove is cut to 2. An empty text gives an empty line.
std::string_view NextLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// The first header "X-From" sets the visitor's address, so that a few can share the site.
TRequest ReadRequest(std::string_view text) {
    TRequest request{.RemoteAddress = "10.0.0.1", .LocalAddress = "127.0.0.1", .LocalPort = 47680};
    const std::string_view line = NextLine(text);
    // With no blank, find gives npos and adding 1 makes 0, so the target is the whole line: "GET"
    // alone becomes both method and path.
    const std::string_view target = line.substr(std::min(line.find(' ') + 1, line.size()));
    request.Method = line.substr(0, line.find(' '));
    request.Path = target.substr(0, target.find('?'));
    if (const size_t query = target.find('?'); query != std::string_view::npos) {
        request.Query = DecodeForm(target.substr(query + 1));
    }
    // Ends at an empty line or at the end of the text, which NextLine reports alike.
    for (std::string_view header = NextLine(text); !header.empty(); header = NextLine(text)) {
        // A line without a colon is kept, with the whole line as both name and value. A value of
        // blanks alone becomes empty.
        const size_t colon = header.find(':');
        const std::string_view value = header.substr(std::min(colon + 1, header.size()));
        request.Headers.emplace(header.substr(0, colon),
                                value.substr(std::min(value.find_first_not_of(' '), value.size())));
    }
    if (const auto from = request.Headers.find("X-From"); from != request.Headers.end()) {
        request.RemoteAddress = from->second;
    }
    // NextLine has taken the headers and the empty line off, so the body is what is left, line
    // ends and parting blanks included.
    request.Body = text;
    return request;
}

void Check(const TRequest& request, const TAnswer& answer) {
    Require(std::ranges::count(kStatuses, answer.Status) == 1,
            "the answer has one of the site's statuses");
    // Counted and not just looked up, as a header given twice fails as well.
    Require(std::ranges::count(answer.Headers, "X-Content-Type-Options",
                               &std::pair<std::string, std::string>::first) == 1,
            "every answer forbids guessing its type");
    if (answer.ContentType == launcher::kSessionFileType) {
        Require(request.Method == "POST", "only a form gets a session file");
        // The launcher may refuse the file with EError, but must not fail in another way.
        Accepts<platform::EError>([&] { launcher::ReadSessionFile(answer.Body, "fuzz"); });
    }
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    const std::string_view form =
        "POST /lobby/newSession.asp\nHost: 127.0.0.1:47680\nOrigin: http://127.0.0.1:47680\n"
        "Content-Type: application/x-www-form-urlencoded\n\n"
        "Name=Brawl&PlayerName=Anna&MaxPlayers=3&Rounds=7&Password=%C3%A9+x";
    const std::string_view lobby = "GET /lobby/lobby.asp?Page=2\nHost: 127.0.0.1:47680\n\n";
    const std::string_view report =
        "GET /lobby/updateSession.asp?Action=UpdateSession&SessionId=0&Joined=2\n"
        "Host: Lobby.example\n\n";
    const auto bytes = [](std::string_view text) {
        return platform::TBytes(text.begin(), text.end());
    };
    return {bytes(form), bytes(lobby), bytes(report),
            bytes(std::string(form) + std::string(kParting) + std::string(lobby))};
}

void Run(platform::TByteView input) {
    tests::TManualTime time;
    // One site serves all requests of an input, so later ones meet what earlier ones left behind.
    TLobbySite site(tests::GameFolder() / "site", time, {"http://lobby.example/"});
    std::string_view rest(reinterpret_cast<const char*>(input.data()), input.size());
    while (!rest.empty()) {
        // The last request has no parting after it: the text is then all that remains, and the
        // minimum below empties the rest, which ends the loop.
        const std::string_view text = rest.substr(0, rest.find(kParting));
        rest.remove_prefix(std::min(text.size() + kParting.size(), rest.size()));
        const TRequest request = ReadRequest(text);
        Check(request, site.Answer(request));
        // A second passes between requests, so the site does not see them all at one moment.
        time.Advance(1000);
    }
    // Asked last, under the host name that the site was given, so that nothing the input stored
    // may keep the page from being shown.
    const TRequest lobby{
        .Method = "GET", .Path = "/lobby/lobby.asp", .Headers = {{"Host", "lobby.example"}}};
    Require(site.Answer(lobby).Status == 200, "the lobby shows whatever it holds");
}

}  // namespace fuzz
