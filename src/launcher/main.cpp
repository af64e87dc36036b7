// Starts the game in the battle that a session file describes. The arguments, joined by blanks, are
// the file's name.

#include <cstdlib>
#include <span>

#include <fmt/format.h>
#include <QIcon>

#include "launcher/session_file.h"
#include "platform/desktop/application.h"
#include "platform/desktop/desktop_message_boxes.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "transport/lobby/lobby_launch.h"

namespace {

constexpr int kFailed = -1;
constexpr const char* kGame = "Gravok Fracas";

void Launch(const std::filesystem::path& sessionFile) {
    const std::filesystem::path folder = platform::ProgramFolder();
    const platform::TSettings installed = platform::LoadSettings(folder);
    const transport::TConnectionSettings settings = launcher::ReadSessionFile(
        platform::AsText(platform::LoadFile(sessionFile)), installed.DefaultHostAddress);
    if (!launcher::IsFromSite(settings, installed.SiteRootUrl)) {
        throw platform::EError("The session file is not the lobby site's.");
    }
    const auto game = platform::FindFile(folder, kGame).value_or(folder / kGame);
    transport::TLobbyLaunch(game, {"/LobbyGame"}, settings).AwaitMessage();
}

// Only now is the desktop needed. It gets none of the arguments, which are a file's name.
void ReportFailure(char** argv) {
    int argc = 1;
    const platform::TApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/pictures/icon.png"));
    platform::TDesktopMessageBoxes().Show(platform::TMessageKind::Error,
                                          "Sorry, could not start lobbied game.");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Launch(fmt::to_string(fmt::join(std::span(argv, argc).subspan(1), " ")));
        return EXIT_SUCCESS;
    } catch (const std::exception&) {
        ReportFailure(argv);
        return kFailed;
    }
}
