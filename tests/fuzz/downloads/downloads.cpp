// What the browser decides from the addresses that a page gives it: the site's root from
// settings.ini, the page, a download's source and its type, separated by zero bytes. Only the
// site's own session files are taken, and only the site's pages are shown.

#include <array>

#include "browser/downloads.h"
#include "browser/site_page.h"
#include "launcher/api/session_file_type.h"
#include "tests/fuzz/frame/harness.h"

namespace fuzz {
namespace {

constexpr size_t kParts = 4;

std::array<QString, kParts> Split(platform::TByteView input) {
    std::array<QString, kParts> parts;
    size_t part = 0;
    for (const uint8_t byte : input) {
        if (byte == 0 && part + 1 < kParts) {
            ++part;
        } else {
            parts[part] += QChar(byte);
        }
    }
    return parts;
}

platform::TBytes Seed(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    using namespace std::string_view_literals;
    return {Seed("http://127.0.0.1:47680/\0http://127.0.0.1:47680/lobby/lobby.asp?Page=1\0"
                 "http://127.0.0.1:47680/lobby/join.asp?Id=3\0application/x-gravok-session"sv),
            Seed("https://site/\0https://SITE:443/x\0blob:https://site/1\0text/html"sv),
            Seed("http://site:81/\0about:blank\0http://site:81@other/\0"sv)};
}

void Run(platform::TByteView input) {
    const auto [root, page, source, type] = Split(input);
    const QUrl siteRoot(root);
    const browser::TDownloadOffer offer{QUrl(page), QUrl(source), type};
    if (browser::IsSessionFileOfSite(offer, siteRoot)) {
        Require(type == launcher::kSessionFileType, "only a session file is taken");
        Require(browser::SameOrigin(offer.Page, siteRoot) &&
                    browser::SameOrigin(offer.Source, siteRoot),
                "the page and the file are the site's");
    }
    for (const QUrl& url : {offer.Page, offer.Source}) {
        Require(browser::SameOrigin(url, siteRoot) == browser::SameOrigin(siteRoot, url),
                "an origin is shared both ways");
        if (browser::MayShow(url, siteRoot) && url.scheme() != "about") {
            Require(url.scheme() == siteRoot.scheme() && url.host() == siteRoot.host(),
                    "a page that is shown is on the site");
        }
    }
}

}  // namespace fuzz
