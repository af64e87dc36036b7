#include "shell/startup/desktop_main.h"

#include <malloc.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "netbattle/connection/lobby_start.h"
#include "platform/desktop/application.h"
#include "platform/desktop/desktop_account.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_message_boxes.h"
#include "platform/desktop/termination_signals.h"
#include "platform/files.h"
#include "platform/system/named_objects.h"
#include "shell/startup/program.h"

namespace shell {
namespace {

// Drawing through shared memory makes each small rectangle wait for the X server's answer, which
// costs more than sending its pixels.
constexpr const char* kNoSharedMemory = "QT_XCB_NO_MITSHM";

}  // namespace

int DesktopMain(int argc, char** argv, const std::function<void(TProgram&)>& run) {
    // Freed pictures and tunes go back to the system. By itself the allocator learns to keep them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    platform::TTerminationSignals terminationSignals;
    qputenv(kNoSharedMemory, "1");
    platform::TApplication application(argc, argv);
    qunsetenv(kNoSharedMemory);  // not for the programs that the game starts
    QApplication::setApplicationName("Gravok Fracas");
    QApplication::setQuitOnLastWindowClosed(false);

    platform::TDesktopMessageBoxes boxes;
    const platform::TDesktopDisplay display;
    platform::TDesktopAccount account;

    // The start-up has message boxes too, which must not outlast a request to end.
    std::optional<TProgram> program;
    bool ending = false;
    QObject whileRunning;
    terminationSignals.Watch(whileRunning, [&] {
        ending = true;
        program ? program->Terminate() : QApplication::exit();
    });
    try {
        program.emplace(TProgramHost{application, boxes, display, account,
                                     platform::ProgramFolder(), platform::RuntimeFolder(),
                                     netbattle::IsLobbyLaunched(arguments)});
        if (!ending) {
            run(*program);
        }
        return EXIT_SUCCESS;
    } catch (const core::EStartUpFailed& failure) {
        return failure.ExitCode;
    } catch (const std::exception& error) {
        boxes.Show(platform::TMessageKind::Error, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace shell
