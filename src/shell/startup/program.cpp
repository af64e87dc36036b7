/*
 * Takes the program from its resources through login and main window to the saved profile.
 * Construction opens the resources, shows the connecting window after a lobby start and claims the
 * single instance; Run does the rest in sequence. Terminate may come at any stage, so it both
 * leaves a flag and stops the event loop.
 */
#include "shell/startup/program.h"

#include <utility>

#include "assets/program/program_resources.h"
#include "netbattle/dialogs/battle_dialog_context.h"
#include "netbattle/dialogs/connecting_to_lobby_dlg.h"
#include "platform/desktop/images.h"
#include "platform/files.h"
#include "shell/login/last_user.h"
#include "shell/login/login_forms.h"
#include "shell/startup/main_window.h"

namespace shell {
namespace {

constexpr int kNoStylesText = 49;

// The icon comes first, as even the start-up's message boxes bear it.
std::unique_ptr<platform::TResourceLibrary> OpenProgramResources() {
    auto resources =
        platform::OpenResourceLibrary(assets::ProgramResources(), platform::TLibraryPages::OfAFile);
    platform::Assert(resources != nullptr, "The program's resources are damaged", "Program");
    QApplication::setWindowIcon(platform::LoadIcon(*resources, "ProgramIcon"));
    return resources;
}

// No event loop runs yet, so the messages are processed once by hand; otherwise the window might
// stay unpainted during the rest of the start-up.
std::unique_ptr<QWidget> ShowConnectingWindow(const platform::TResourceLibrary& resources,
                                              platform::TMainThread& mainThread) {
    auto window = std::make_unique<netbattle::TConnectingToLobbyDlg>(resources);
    window->show();
    mainThread.ProcessMessages();
    return window;
}

std::filesystem::path HelpFile(const std::filesystem::path& programFolder) {
    // When the search finds nothing, the viewer still gets a full path to the place where the file
    // belongs.
    return platform::FindFile(programFolder, R"(HELP\GRAVOK.HLP)")
        .value_or(programFolder / "HELP" / "GRAVOK.HLP");
}

}  // namespace

// Members are built in the order of the header, Guard included, though it is not listed here. The
// connecting window is thus up before Guard waits for a running instance, which can take
// kHandOverTime, 20'000 ms or 20 seconds.
TProgram::TProgram(TProgramHost host)
    : TProgramHost(std::move(host)),
      Resources(OpenProgramResources()),
      ConnectingToLobby(LobbyLaunched ? ShowConnectingWindow(*Resources, Application) : nullptr),
      Help(HelpFile(ProgramFolder), Boxes) {}

void TProgram::Run() {
    const auto centinel = Guard->Watch(*this);
    if (!LogIn()) {
        return;
    }
    WriteLastUser(Account, Core.CurrentConfig().Player().Name);
    RunMainWindow();
    // Guard still holds its event here, so a lobby start that waits for this instance goes on only
    // after the save, unless its time runs out.
    Profiles.SaveCurrentConfig();
}

void TProgram::Terminate() {
    // QApplication::exit does nothing while no event loop runs, so a request made before exec
    // would be lost. RunMainWindow checks this flag instead.
    Terminated_ = true;
    QApplication::exit();
}

void TProgram::ReportNoStyles() {
    Boxes.Show(platform::TMessageKind::Error, Resources->LoadString(kNoStylesText));
    Terminate();
}

void TProgram::Activate() {
    netbattle::SetApplicationMinimized(false);
}

TCredentials TProgram::LoggedInPlayer() {
    if (!Core.CurrentConfig().LoggedIn()) {
        return {};
    }
    const core::TPlayerConfigInfo& player = Core.CurrentConfig()->General.Player;
    return {player.Name, player.Password};
}

bool TProgram::LogIn() {
    TLoginForms forms(Core.CurrentStyle().MainLibrary(), Boxes, ReadLastUser(Account));
    return Login(Profiles, forms, Boxes, Guard->TakePresetCredentials());
}

void TProgram::RunMainWindow() {
    try {
        TMainWindow window(*this);
        if (!Terminated_) {
            window.Show();
            QApplication::exec();
        }
    } catch (const EInitializationError&) {
        // The window is already destroyed at this point, whether its constructor threw or Show
        // did.
        ReportNoStyles();
    }
}

}  // namespace shell
