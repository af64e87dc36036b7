/*
 * Accepts the site's session files as downloads and starts the game with each one that completes.
 * Requested checks the offer, picks the folder and name, and connects the signals before it
 * accepts; Finished then starts the program or reports the failure. The outcome reaches the user
 * through the ShowStatus_ callback.
 */
#include "browser/downloads.h"

#include <utility>

#include <QWebEngineDownloadRequest>

#include "browser/site_page.h"
#include "launcher/api/session_file_type.h"
#include "platform/desktop/application.h"
#include "platform/system/named_objects.h"
#include "platform/system/programs.h"

namespace browser {
namespace {

// In bytes. The count is checked as data arrives, so a download is cancelled once it exceeds this,
// whatever size was announced.
constexpr qint64 kMaxSessionFileSize = 16'384;

}  // namespace

bool IsSessionFileOfSite(const TDownloadOffer& offer, const QUrl& siteRoot) {
    return offer.Type == launcher::kSessionFileType && SameOrigin(offer.Source, siteRoot) &&
           SameOrigin(offer.Page, siteRoot);
}

TDownloads::TDownloads(QUrl siteRoot, std::filesystem::path programFolder, TStatusText showStatus)
    : SiteRoot_(std::move(siteRoot)),
      ProgramFolder_(std::move(programFolder)),
      ShowStatus_(std::move(showStatus)),
      Folder_(QString::fromStdString(platform::RuntimeFolder() / "battles")) {}

// A download that is not accepted here is cancelled. The server has no say in the file's name.
void TDownloads::Requested(QWebEngineDownloadRequest& download, const QUrl& page) {
    const TDownloadOffer offer{page, download.url(), download.mimeType()};
    if (!Folder_.isValid() || !IsSessionFileOfSite(offer, SiteRoot_)) {
        ShowStatus_("Only the lobby's battles can be downloaded.");
        return;
    }
    download.setDownloadDirectory(Folder_.path());
    // The request's id keeps the names of different downloads apart.
    download.setDownloadFileName(QString::number(download.id()) + launcher::kSessionFileExtension);
    connect(&download, &QWebEngineDownloadRequest::isFinishedChanged, this,
            platform::Guarded([this, &download] { Finished(download); }));
    connect(&download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [&download] {
        if (download.receivedBytes() > kMaxSessionFileSize) {
            download.cancel();
        }
    });
    download.accept();
}

void TDownloads::Finished(const QWebEngineDownloadRequest& download) {
    const std::string file = Folder_.filePath(download.downloadFileName()).toStdString();
    // Cancelled and interrupted downloads finish too, so the state is tested first, and the
    // program is started only with a complete file.
    const bool started = download.state() == QWebEngineDownloadRequest::DownloadCompleted &&
                         platform::StartProgram(ProgramFolder_, launcher::kProgramName, {file});
    ShowStatus_(started ? "Starting Gravok Fracas..." : "The battle could not be opened.");
}

}  // namespace browser
