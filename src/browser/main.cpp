// Shows the game's web site. Its one argument, which is optional, is a path below the site's root.

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <optional>

#include "browser/browser_win.h"
#include "platform/desktop/application.h"
#include "platform/desktop/desktop_message_boxes.h"
#include "platform/desktop/termination_signals.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/system/centinel_thread.h"

namespace {

constexpr std::string_view kCentinelEventName = "{A15B51C0-E336-11D0-B66D-444556540000}";

// The engine asks nothing of the network on its own. Its sandbox cannot start as root.
void ConfigureEngine() {
    constexpr const char* kFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
    qputenv(kFlags, qgetenv(kFlags) +
                        " --disable-background-networking --disable-component-update"
                        " --disable-domain-reliability --no-pings");
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

// Where another browser runs, wakes that one and gives no event. Raises EFileError.
std::optional<platform::TNamedEvent> TakeCentinelEvent() {
    platform::TNamedEvent event(platform::RuntimeFolder(), kCentinelEventName);
    if (!event.TakeOwnership()) {
        event.Signal();
        return std::nullopt;
    }
    return event;
}

void Browse(platform::TApplication& application, platform::TTerminationSignals& terminationSignals,
            platform::TNamedEvent& centinelEvent, const QString& path) {
    const std::filesystem::path folder = platform::ProgramFolder();
    browser::TBrowserWin window(QString::fromStdString(platform::LoadSettings(folder).SiteRootUrl),
                                folder);
    const platform::TCentinelThread centinel(centinelEvent, application,
                                             [&] { window.RestoreApplication(); });
    terminationSignals.Watch(window, [&] { window.close(); });
    // Not after showing: the first page makes the engine replace the window.
    window.Navigate(path);
    window.show();
    QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    platform::TTerminationSignals terminationSignals;
    // A second start only wakes the first, so it starts neither the engine nor a window. A failure
    // waits for the window that reports it.
    std::optional<platform::TNamedEvent> centinelEvent;
    std::exception_ptr failure;
    try {
        centinelEvent = TakeCentinelEvent();
        if (!centinelEvent) {
            return EXIT_SUCCESS;
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }

    ConfigureEngine();
    const QString path = argc > 1 ? argv[1] : "";
    // The engine would take an argument for a switch of its own.
    int engineArgc = 1;
    platform::TApplication application(engineArgc, argv);
    QApplication::setApplicationName("GF Web Browser");
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/pictures/icon.png"));
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
        Browse(application, terminationSignals, *centinelEvent, path);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::TDesktopMessageBoxes().Show(platform::TMessageKind::Error, error.what());
        return EXIT_FAILURE;
    }
}
