// What the launcher reads: an installer's settings.ini, a zero byte, and a session file from any
// web site. A file that the launcher takes must make the game report to the installed site, as
// the library that sends the reports reads their address.

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "launcher/api/session_file_type.h"
#include "launcher/session_file.h"
#include "netbattle/lobby_password/lobby_password.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/fuzz/frame/harness.h"

namespace fuzz {
namespace {

// All parts are in lower case, so that two origins can be compared as plain strings.
struct TCurlOrigin {
    std::string Scheme;
    std::string Host;
    std::string Port;
};

// With CURLU_DEFAULT_PORT an address without a port yields its scheme's own, 443 for https, and so
// equals one that spells it out. The text belongs to libcurl's allocator, so it is copied and then
// given back with curl_free.
std::optional<std::string> PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string copy = platform::ToLower(text);
    curl_free(text);
    return copy;
}

std::optional<TCurlOrigin> CurlOriginOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Without flags libcurl does not guess a missing scheme, so such an address has no origin.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto scheme = PartOf(url.get(), CURLUPART_SCHEME);
    const auto host = PartOf(url.get(), CURLUPART_HOST);
    const auto port = PartOf(url.get(), CURLUPART_PORT);
    if (!scheme || !host || !port) {
        return std::nullopt;
    }
    return TCurlOrigin{*scheme, *host, *port};
}

void CheckSettings(const platform::TSettings& settings) {
    Require(settings.SiteRootUrl.ends_with('/'), "the site's root ends with a slash");
    // The last port counts from the first: 47640 with 16 ports ends at 47655.
    Require(settings.PortCount >= 1 && settings.FirstPort >= 1 &&
                settings.FirstPort + settings.PortCount - 1 <= 65535,
            "every port of a battle is a port");
}

void CheckSession(const transport::TConnectionSettings& session) {
    Require(
        session.MaxPlayers >= launcher::kMinPlayers && session.MaxPlayers <= launcher::kMaxPlayers,
        "a battle has room for a few players");
    Require(session.Rounds >= launcher::kMinRounds && session.Rounds <= launcher::kMaxRounds,
            "a battle has a few rounds");
}

std::string Settings(const std::string& siteRoot) {
    return "[Network]\nFirstPort = 47640\nPortCount = 16\n[Lobby]\nSiteRootUrl = " + siteRoot +
           "\nLobbyHost = 127.0.0.1:47680\n";
}

// The lobby's address has no key of its own. It travels encoded in the password, next to the
// battle's real one, and Run takes it from there.
std::string SessionFile(const std::string& lobbyBase) {
    return "[HOST]\nIPAddr=10.0.0.2\n\n[SESSION]\nID=17\nName=\"Friday\"\nPlayerName=\"Anna\"\n"
           "Action=open\nSkill=Normal\nPassword=\"" +
           netbattle::EncodeLobbyText({"sesame", lobbyBase}) + "\"\nMaxPlayers=4\nRounds=5\n";
}

platform::TBytes Seed(const std::string& settings, const std::string& sessionFile) {
    // The zero is added as a character. As a string literal it would be empty and leave the two
    // files joined.
    const std::string input = settings + '\0' + sessionFile;
    return {input.begin(), input.end()};
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    // The second pair is one origin written in two ways: other case, no final slash, and the
    // default port spelt out. In the third, "site:81" stands before the @ and so is a user and
    // password; the host is "elsewhere", although the text begins like the site's root.
    return {Seed(Settings("http://127.0.0.1:47680/"), SessionFile("http://127.0.0.1:47680/lobby")),
            Seed(Settings("https://Lobby.example"), SessionFile("HTTPS://lobby.example:443/lobby")),
            Seed(Settings("http://site:81/"), SessionFile("http://site:81@elsewhere/lobby"))};
}

void Run(platform::TByteView input) {
    const std::string_view text = platform::AsText(input);
    // Without a zero byte all of the input is settings, and the session file is empty.
    const size_t end = std::min(text.find('\0'), text.size());
    const platform::TSettings settings = platform::ReadSettings(text.substr(0, end));
    // Settings and session are checked before the site is compared, so their limits hold for files
    // of other sites too.
    CheckSettings(settings);
    const transport::TConnectionSettings session = launcher::ReadSessionFile(
        text.substr(std::min(end + 1, text.size())), settings.DefaultHostAddress);
    CheckSession(session);
    if (!launcher::IsFromSite(session, settings.SiteRootUrl)) {
        return;
    }
    // The whole address is put together before libcurl reads it, since what follows a base can
    // change how the base is read.
    const std::string report = netbattle::DecodeLobbyText(session.Password).LobbyBase +
                               "/updateSession.asp?SessionID=1&Action=CloseSession";
    // A root that libcurl cannot read, such as one with a blank in its path, is an installer's
    // mistake, and leaves nothing to compare with.
    const auto site = CurlOriginOf(settings.SiteRootUrl);
    if (!site) {
        return;
    }
    const auto reached = CurlOriginOf(report);
    // An address that libcurl cannot read reaches no site at all, and so passes.
    Require(!reached || (reached->Scheme == site->Scheme && reached->Host == site->Host &&
                         reached->Port == site->Port),
            "a battle reports to the installed site alone");
}

}  // namespace fuzz
