// The game, with the scripted player steering the local board alongside the keyboard.

#include <optional>

#include "core/players/local_player.h"
#include "shell/startup/desktop_main.h"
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
    return shell::DesktopMain(argc, argv, [](shell::TProgram& program) {
        std::optional<tests::TScriptedPlayer> player;
        const auto steering = program.Application.StartWindowTimer(
            kMillisecondsPerCommand, [&] { Steer(program.Core, player); });
        program.Run();
    });
}
