#pragma once

#include <functional>

#include <QUrl>
#include <QWebEnginePage>

namespace browser {

// Whether two addresses share scheme, host and port, the port a scheme's usual one when not given.
bool SameOrigin(const QUrl& a, const QUrl& b);

// Whether a frame may show `url`: a page of the site, or the empty page that a frame starts with.
bool MayShow(const QUrl& url, const QUrl& siteRoot);

// A page that stays on the site. Whatever would lead a frame elsewhere (a link, a script, a
// redirect, a form, a new window) is refused, and the status text says so.
class TSitePage final : public QWebEnginePage {
public:
    using TStatusText = std::function<void(const QString&)>;

    static constexpr const char* kRefused = "Only the game's site can be shown.";

    TSitePage(QUrl siteRoot, TStatusText showStatus, QObject* parent);

    // Whether something was refused since the main frame last set out for a page.
    bool HasRefused() const { return HasRefused_; }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void Refuse();

    QUrl SiteRoot_;
    TStatusText ShowStatus_;
    bool HasRefused_ = false;
};

}  // namespace browser
