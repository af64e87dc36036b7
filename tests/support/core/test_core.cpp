/*
 * Assembles a whole core from fakes and gets it ready to play. TTestCore logs a player in and
 * selects a style, after which CreateGame connects the shell and the network. TTestGame does this
 * on its own manual clock, and NewGame then takes the game from stopped to painted.
 */
#include "tests/support/core/test_core.h"

namespace tests {
namespace {

// Sets the size while the core's arguments are being made, so the core sees the right screen from
// its construction on.
const TFakeDisplay& WithSize(TFakeDisplay& display, platform::TSize size) {
    display.Size = size;
    return display;
}

}  // namespace

TTestCore::TTestCore(platform::TMainThread& mainThread, media::TTickerFactory& tickers,
                     const TTestCoreOptions& options)
    : Random(options.Seed),
      Dispatcher(tickers),
      Core({.Libraries = options.Libraries != nullptr ? *options.Libraries : Libraries,
            .Display = WithSize(Display, options.Screen),
            .Messages = Messages,
            .MainThread = mainThread,
            .Keyboard = Keyboard,
            .TextRenderer = TextRenderer,
            .Tickers = tickers,
            .Dispatcher = Dispatcher,
            .Sounds = Sounds,
            .Random = Random}) {
    Core.CurrentConfig().CreateNewPlayerConfig(options.PlayerName, "");
    Core.CurrentStyle().SelectStyle(options.Style);
}

core::TGame& TTestCore::CreateGame(core::DNetworkGame& network) {
    return Core.CreateGame(Shell.Services(network));
}

core::TGravokLocalPlayer& TTestCore::Local(int index) const {
    // Throws std::bad_cast if the player at that index is not a local one.
    return dynamic_cast<core::TGravokLocalPlayer&>(Game().GetPlayer(index));
}

void TTestCore::NewGame() {
    Game().Stop();
    Game().StartGame();
    Shell.PlayScreen = true;
    Game().PlacePanels();
    Game().UpdateLabels();
    Shell.PaintBoxes.RepaintInvalidated();
}

// The world is the first base class, so the clock and the network exist before the core and
// outlive it.
TTestGame::TTestGame(const TTestCoreOptions& options) : TTestCore(Time, Time, options) {
    CreateGame(Network);
}

void TTestGame::Start(core::TGameMode mode) {
    Game().SetMode(mode);
    NewGame();
}

}  // namespace tests
