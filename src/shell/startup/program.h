#pragma once

#include <filesystem>
#include <memory>

#include <QWidget>

#include "core/game/core.h"
#include "media/dispatch/dispatcher.h"
#include "media/helpers/random_generator.h"
#include "media/sound/sound_manager.h"
#include "media/timing/ticker_factory.h"
#include "platform/clock.h"
#include "platform/desktop/application.h"
#include "platform/desktop/desktop_keyboard.h"
#include "platform/desktop/desktop_text_renderer.h"
#include "platform/resources/packed_library.h"
#include "platform/settings.h"
#include "platform/system/user_account.h"
#include "shell/help/help_viewer.h"
#include "shell/profiles/profile_store.h"
#include "shell/startup/instance_guard.h"

namespace shell {

// The computer that the program runs on, where a test wants another.
struct TProgramHost {
    platform::TApplication& Application;
    platform::TMessageBoxes& Boxes;
    const platform::TDisplay& Display;
    platform::TUserAccount& Account;
    std::filesystem::path ProgramFolder;
    std::filesystem::path RuntimeFolder;
    bool LobbyLaunched = false;
};

// The start-up object: the program's single objects that exist before a player does, built in the
// order in which they stand here. TMainWindow adds the rest after the login. Making one raises
// core::EStartUpFailed when the game cannot run on this computer, or is running already.
struct TProgram final : TProgramHost, DRunningInstance {
    explicit TProgram(TProgramHost host);

    // Logs a player in, runs the main window until the end, and saves the player's settings.
    void Run();

    // Ends the program through its normal shutdown. Every open dialog is cancelled.
    void Terminate() override;

    // Says so, and ends the program.
    void ReportNoStyles();

    const platform::TSettings Settings = platform::LoadSettings(ProgramFolder);
    const std::unique_ptr<platform::TResourceLibrary> Resources;  // the program's own

    // Only after a lobby start, and until the network battle takes it over.
    std::unique_ptr<QWidget> ConnectingToLobby;

    const std::unique_ptr<TInstanceGuard> Guard =
        TInstanceGuard::GuardStart(RuntimeFolder, LobbyLaunched, Application, Boxes);

    TConfigFolder ConfigFolder{ProgramFolder, platform::LoadNetworkShares(), Boxes};

    platform::TSystemClock Clock;
    platform::TPackedResourceFolder Libraries{ProgramFolder};
    platform::TDesktopKeyboard Keyboard;
    platform::TDesktopTextRenderer TextRenderer;
    media::TSystemTickers Tickers{Application.Schedule()};
    media::TRandomGenerator Random{Clock.TimeOfDay()};
    media::TDispatcher Dispatcher{Tickers};
    media::TSoundManager Sounds{Dispatcher};
    core::TCore Core{{.Libraries = Libraries,
                      .Display = Display,
                      .Messages = Boxes,
                      .MainThread = Application,
                      .Keyboard = Keyboard,
                      .TextRenderer = TextRenderer,
                      .Tickers = Tickers,
                      .Dispatcher = Dispatcher,
                      .Sounds = Sounds,
                      .Random = Random}};

    TProfileStore Profiles{Core.CurrentConfig(), ConfigFolder, Boxes};
    THelpViewer Help;

private:
    void Activate() override;
    TCredentials LoggedInPlayer() override;

    bool LogIn();
    void RunMainWindow();

    bool Terminated_ = false;
};

}  // namespace shell
