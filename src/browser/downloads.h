#pragma once

#include <filesystem>
#include <functional>

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

class QWebEngineDownloadRequest;

namespace browser {

// What is known of a download before it is taken.
struct TDownloadOffer {
    QUrl Page;  // where the user was
    QUrl Source;
    QString Type;
};

// Only the site may start the game: both the file and the page that led to it must be its own.
bool IsSessionFileOfSite(const TDownloadOffer& offer, const QUrl& siteRoot);

// Opens the site's session files in the launcher, and refuses every other download.
class TDownloads final : public QObject {
public:
    using TStatusText = std::function<void(const QString&)>;

    TDownloads(QUrl siteRoot, std::filesystem::path programFolder, TStatusText showStatus);

    void Requested(QWebEngineDownloadRequest& download, const QUrl& page);

private:
    void Finished(const QWebEngineDownloadRequest& download);

    QUrl SiteRoot_;
    std::filesystem::path ProgramFolder_;
    TStatusText ShowStatus_;
    QTemporaryDir Folder_;  // for this user alone, as a session file holds the battle's password
};

}  // namespace browser
