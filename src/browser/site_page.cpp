/*
 * Confines a web page to one origin. Navigation requests are checked against the site's root, and
 * a refusal sets a flag and reports a status text; new windows are refused without a check.
 */
#include "browser/site_page.h"

#include <utility>

namespace browser {

bool SameOrigin(const QUrl& a, const QUrl& b) {
    // An https address without a port matches one that names 443.
    const int usualPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(usualPort) == b.port(usualPort);
}

bool MayShow(const QUrl& url, const QUrl& siteRoot) {
    return SameOrigin(url, siteRoot) || url == QUrl("about:blank") || url == QUrl("about:srcdoc");
}

TSitePage::TSitePage(QUrl siteRoot, TStatusText showStatus, QObject* parent)
    : QWebEnginePage(parent), SiteRoot_(std::move(siteRoot)), ShowStatus_(std::move(showStatus)) {}

bool TSitePage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/,
                                        bool isMainFrame) {
    if (MayShow(url, SiteRoot_)) {
        // Only an accepted main-frame navigation clears the flag; an embedded frame leaves it as
        // it was.
        HasRefused_ = HasRefused_ && !isMainFrame;
        return true;
    }
    Refuse();
    return false;
}

QWebEnginePage* TSitePage::createWindow(WebWindowType /*type*/) {
    Refuse();
    return nullptr;
}

void TSitePage::Refuse() {
    HasRefused_ = true;
    ShowStatus_(kRefused);
}

}  // namespace browser
