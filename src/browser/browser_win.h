#pragma once

#include <filesystem>

#include <QMainWindow>

#include "browser/downloads.h"

class QLabel;
class QWebEngineView;

namespace browser {

class TButtonImages;
class TProgressPanel;
class TSitePage;

// The browser's only window.
class TBrowserWin final : public QMainWindow {
public:
    // `siteRootUrl` ends with a slash.
    TBrowserWin(QString siteRootUrl, const std::filesystem::path& programFolder);

    // `path` is relative to the site's root.
    void Navigate(const QString& path);

    // Restores the window from minimised, and brings it to the front.
    void RestoreApplication();

private:
    QToolBar* AddBand(Qt::ToolButtonStyle style, QSize iconSize);
    void AddMainButtons(const TButtonImages& images);
    void AddLinkButtons(const TButtonImages& images);
    void AddStatusBar();
    void WatchBrowser();
    std::function<void(const QString&)> ShowingStatus();
    void ShowBusy(bool busy, const QString& status);

    QString SiteRootUrl_;
    QWebEngineView* Browser_;
    TSitePage* Page_;
    TProgressPanel* Progress_;
    QLabel* StatusText_;
    QAction* StopBtn_ = nullptr;
    TDownloads Downloads_;
};

}  // namespace browser
