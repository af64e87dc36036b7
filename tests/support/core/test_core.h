#pragma once

#include <cstdint>
#include <string>

#include "core/game/core.h"
#include "core/players/local_player.h"
#include "tests/support/core/fake_libraries.h"
#include "tests/support/core/fake_network_game.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_text_renderer.h"
#include "tests/support/manual_time.h"

namespace tests {

struct TTestCoreOptions {
    std::string PlayerName = "Anna";
    core::TStyleId Style = core::TStyleId::Classic;
    platform::TSize Screen{1024, 768};
    int32_t Seed = 1;
    const platform::TResourceFolder* Libraries = nullptr;  // null for made-up ones
};

// One program without a window: a new player is logged in and a style selected. Any number of them
// can share a message loop.
class TTestCore {
public:
    TTestCore(platform::TMainThread& mainThread, media::TTickerFactory& tickers,
              const TTestCoreOptions& options = {});

    // A network battle that dies before this object needs a Core.FreeGame() first.
    core::TGame& CreateGame(core::DNetworkGame& network);

    core::TGame& Game() const { return Core.Game(); }
    core::TGeneralConfigInfo& Settings() { return Core.CurrentConfig()->General; }

    // From 1.
    core::TGravokLocalPlayer& Local(int index = 1) const;

    // What the main window does for a new game of the current mode.
    void NewGame();

    TFakeLibraries Libraries;
    TFakeDisplay Display;
    TFakeMessageBoxes Messages;
    TFakeKeyboard Keyboard;
    TFakeTextRenderer TextRenderer;
    TFakeShell Shell;
    media::TRandomGenerator Random;
    media::TDispatcher Dispatcher;
    media::TSoundManager Sounds{Dispatcher};
    core::TCore Core;
};

struct TTestGameWorld {
    TManualTime Time;
    TFakeNetworkGame Network;
};

// A whole game on a manual clock, alone in its world.
class TTestGame : public TTestGameWorld, public TTestCore {
public:
    explicit TTestGame(const TTestCoreOptions& options = {});

    void Start(core::TGameMode mode);

    // Advances by whole ticks of the boards.
    void Tick(int ticks = 1) { Time.Advance(ticks * core::TWarFrame::kTickInterval); }
};

}  // namespace tests
