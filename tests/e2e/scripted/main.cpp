// The game, with the scripted player steering the local board alongside the keyboard.

#include <optional>

#include "core/players/local_player.h"
#include "platform/desktop/desktop_account.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_message_boxes.h"
#include "platform/files.h"
#include "shell/startup/program.h"
#include "tests/support/core/scripted_player.h"

namespace {

// A quick human's pace.
constexpr int kMillisecondsPerCommand = 120;

void Steer(core::TCore& core, std::optional<tests::TScriptedPlayer>& player) {
    if (!core.HasGame() || core.Game().State() != core::gsPlaying || core.Game().Observing()) {
        player.reset();
        return;
    }
    core::TGravokLocalPlayer& local = *core.Game().LocalPlayer();
    if (!player) {
        player.emplace(local.Frame().Arena());
    }
    if (const auto command = player->NextCommand()) {
        local.Send({*command});
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    QApplication::setApplicationName("Gravok Fracas");
    QApplication::setQuitOnLastWindowClosed(false);

    platform::TDesktopMessageBoxes boxes;
    const platform::TDesktopDisplay display;
    platform::TDesktopAccount account;
    shell::TProgram program({application, boxes, display, account, platform::ProgramFolder()});
    std::optional<tests::TScriptedPlayer> player;
    const auto steering =
        application.StartWindowTimer(kMillisecondsPerCommand, [&] { Steer(program.Core, player); });
    program.Run();
}
