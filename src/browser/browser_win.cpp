/*
 * Builds the browser's window around one web view: a row of navigation buttons, a row of links
 * into the site, and a status bar with progress and text. The constructor creates the parts, and
 * WatchBrowser then connects the page's signals to them. Loads, refusals and downloads all report
 * through ShowBusy, which sets the Stop button, the text and the progress together. The Stop
 * button's enabled state also serves as the record of whether a load is under way.
 */
#include "browser/browser_win.h"

#include <array>
#include <utility>

#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "browser/button_images.h"
#include "browser/progress_panel.h"
#include "browser/site_page.h"

namespace browser {
namespace {

constexpr QSize kWindowSize{439, 375};
constexpr QSize kMainButtonSize{65, 40};
constexpr QSize kLinkButtonSize{96, 22};
constexpr int kLinksIndent = 7;
constexpr int kStatusTextWidth = 50;
constexpr int kProgressMax = 100;

struct TLink {
    const char* Caption;
    const char* Path;
};

constexpr auto kLinkPaths = std::to_array<TLink>({
    {"Gravok Lobby", "lobby/lobby.asp?Page=1"},
    {"New Battle", "lobby/newSession.htm"},
    {"Upgrade", "download.asp"},
    {"Ashmoor", "ashmoor/ashmoor.htm"},
});

// Indexes into the main pictures, so the order must be that of the pictures in main.png and
// hot_main.png, from left to right.
enum TMainImage : size_t { kBackImage, kForwardImage, kHomeImage, kRefreshImage, kStopImage };

QAction* AddButton(QToolBar& bar, QSize size, const QIcon& icon, const QString& caption,
                   const std::function<void()>& click) {
    QAction* button = bar.addAction(icon, caption);
    QObject::connect(button, &QAction::triggered, &bar, click);
    // The bar makes a tool button of its own for the action, and the minimum size has to be set on
    // that widget.
    bar.widgetForAction(button)->setMinimumSize(size);
    return button;
}

// The signal tells only of later changes, so the present state is copied first.
void FollowEnabled(QAction* button, QAction* command) {
    button->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, button, &QAction::setEnabled);
}

// A refusal is what the user needs to know of a load that has ended.
QString StatusOf(const QWebEngineLoadingInfo& load, const TSitePage& page) {
    // Tested before the refusal, so a load that starts is shown as opening whatever HasRefused
    // returns.
    if (load.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        return "Opening " + load.url().toDisplayString();
    }
    if (page.HasRefused()) {
        return TSitePage::kRefused;
    }
    switch (load.status()) {
        // Handled above, and named here only so that the switch covers all values of the enum.
        case QWebEngineLoadingInfo::LoadStartedStatus:
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            return "Done";
        case QWebEngineLoadingInfo::LoadFailedStatus:
            return "The page could not be opened.";
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            break;
    }
    // A load that was stopped leaves the status text empty.
    return "";
}

}  // namespace

// ShowingStatus is called here while members are still being initialised. That works because the
// function it returns holds only `this` and reads the members when called, but it must not be
// called before AddMainButtons has set StopBtn_.
TBrowserWin::TBrowserWin(QString siteRootUrl, const std::filesystem::path& programFolder)
    : SiteRootUrl_(std::move(siteRootUrl)),
      Browser_(new QWebEngineView(this)),
      Page_(new TSitePage(SiteRootUrl_, ShowingStatus(), Browser_)),
      Progress_(new TProgressPanel(this)),
      StatusText_(new QLabel(this)),
      Downloads_(SiteRootUrl_, programFolder, ShowingStatus()) {
    setWindowTitle("Gravok Fracas Web Browser");
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(Browser_);
    // Has to come before the settings below and before AddMainButtons: the view passes settings()
    // and pageAction() on to its current page, so earlier calls would reach another page.
    Browser_->setPage(Page_);
    Browser_->setFocusPolicy(Qt::ClickFocus);
    Browser_->setContextMenuPolicy(Qt::NoContextMenu);
    // By default a click on a link such as mailto: may be handed to the desktop to open.
    Browser_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    const TButtonImages images(programFolder / "pictures" / "browser", palette());
    AddMainButtons(images);
    addToolBarBreak();
    AddLinkButtons(images);
    AddStatusBar();
    WatchBrowser();
    // Widens the window if the tool bars need more than 439 pixels, but keeps the height at 375: a
    // hint of 500 by 300 gives 500 by 375.
    resize(kWindowSize.expandedTo({sizeHint().width(), 0}));
}

void TBrowserWin::Navigate(const QString& path) {
    // The two strings are simply joined, so `path` must not start with a slash. An empty one, as
    // the Home button passes, opens the root itself.
    Browser_->load(QUrl(SiteRootUrl_ + path));
    Browser_->setFocus();
}

void TBrowserWin::RestoreApplication() {
    // Clears only the minimised flag, so a window that was maximised comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

QToolBar* TBrowserWin::AddBand(Qt::ToolButtonStyle style, QSize iconSize) {
    QToolBar* bar = addToolBar("");
    bar->setAllowedAreas(Qt::TopToolBarArea);
    bar->setFloatable(false);
    bar->layout()->setSpacing(0);
    bar->setToolButtonStyle(style);
    bar->setIconSize(iconSize);
    return bar;
}

void TBrowserWin::AddMainButtons(const TButtonImages& images) {
    QToolBar* bar = AddBand(Qt::ToolButtonTextUnderIcon, TButtonImages::kMainSize);
    const auto add = [&](TMainImage image, const char* caption,
                         const std::function<void()>& click) {
        return AddButton(*bar, kMainButtonSize, images.MainIcon(image), caption, click);
    };
    FollowEnabled(add(kBackImage, "Back", [this] { Browser_->back(); }),
                  Browser_->pageAction(QWebEnginePage::Back));
    FollowEnabled(add(kForwardImage, "Forward", [this] { Browser_->forward(); }),
                  Browser_->pageAction(QWebEnginePage::Forward));
    add(kHomeImage, "Home", [this] { Navigate(""); });
    bar->addSeparator();
    add(kRefreshImage, "Refresh", [this] { Browser_->reload(); });
    StopBtn_ = add(kStopImage, "Stop", [this] { Browser_->stop(); });
    StopBtn_->setEnabled(false);
}

void TBrowserWin::AddLinkButtons(const TButtonImages& images) {
    QToolBar* bar = AddBand(Qt::ToolButtonTextBesideIcon, TButtonImages::kLinkSize);
    auto* indent = new QWidget(bar);
    indent->setFixedWidth(kLinksIndent);
    bar->addWidget(indent);
    for (const TLink& link : kLinkPaths) {
        AddButton(*bar, kLinkButtonSize, images.LinkIcon(), link.Caption,
                  [this, link] { Navigate(link.Path); });
    }
}

void TBrowserWin::AddStatusBar() {
    // The label also shows addresses taken from web pages. Left to detect the format by itself, it
    // could render such text as markup.
    StatusText_->setTextFormat(Qt::PlainText);
    StatusText_->setMinimumWidth(kStatusTextWidth);
    // The width of the text is ignored in the layout, so a long address is cut off instead of
    // widening the window.
    StatusText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addPermanentWidget(Progress_);
    statusBar()->addPermanentWidget(StatusText_, 1);
}

// The downloads are the context of each connection, as they go before the page and its last words.
void TBrowserWin::WatchBrowser() {
    const QWebEnginePage* page = Page_;
    connect(page, &QWebEnginePage::loadingChanged, &Downloads_,
            [this](const QWebEngineLoadingInfo& load) {
                ShowBusy(load.status() == QWebEngineLoadingInfo::LoadStartedStatus,
                         StatusOf(load, *Page_));
            });
    connect(page, &QWebEnginePage::loadProgress, &Downloads_, [this](int progress) {
        // Progress that arrives when no load is under way is passed on with a maximum of 0 instead
        // of 100.
        Progress_->SetProgress(progress, StopBtn_->isEnabled() ? kProgressMax : 0);
    });
    // The signal carries an empty string when the pointer leaves a link, which clears the text.
    connect(page, &QWebEnginePage::linkHovered, StatusText_, &QLabel::setText);
    connect(page->profile(), &QWebEngineProfile::downloadRequested, &Downloads_,
            [this](QWebEngineDownloadRequest* download) {
                Downloads_.Requested(*download, Browser_->url());
            });
}

std::function<void(const QString&)> TBrowserWin::ShowingStatus() {
    return [this](const QString& status) { ShowBusy(false, status); };
}

// Progress goes back to 0 of 100 at the start of a load as well as at its end, so nothing of one
// load is carried into the next.
void TBrowserWin::ShowBusy(bool busy, const QString& status) {
    StopBtn_->setEnabled(busy);
    StatusText_->setText(status);
    Progress_->SetProgress(0, kProgressMax);
}

}  // namespace browser
