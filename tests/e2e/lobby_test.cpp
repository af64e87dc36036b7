#include <csignal>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/e2e/driver/player.h"
#include "tests/e2e/driver/waiting.h"
#include "tests/lobbysite/support/running_site.h"
#include "tests/transport/support/isolated_transport.h"

namespace tests {
namespace {

constexpr auto kLogin = "Gravok Fracas - Login";
constexpr auto kWaitingRoom = "Network Battle Wizard";

// The place of the gold button that a page offers, once it is drawn.
platform::TPoint AwaitGoldButton(const TComputer& computer) {
    constexpr int kLeastWidth = 40;
    const auto isGold = [](uint32_t pixel) {
        return pixel >> 16 == 0xFF && (pixel >> 8 & 0xFF) > 0xC0 && (pixel & 0xFF) < 0x90;
    };
    platform::TPoint place;
    Await("the page's button", [&] {
        const platform::TRect area = computer.AwaitActive("Gravok Fracas Web Browser").Bounds;
        const TPicture page = computer.Screen().Capture(area);
        for (int y = 0; y < area.Height(); ++y) {
            // Rows of a button's face, where the outline of a field with the focus is one thin.
            for (int x = 0, run = 0; y > 2 && x < area.Width(); ++x) {
                run = isGold(page.At({x, y})) && isGold(page.At({x, y - 2})) ? run + 1 : 0;
                if (run == kLeastWidth) {
                    place = area.TopLeft() + platform::TPoint{x, y};
                    return true;
                }
            }
        }
        return false;
    });
    return place;
}

// No key is pressed in the wizard before the site has heard from its waiting room: had the lobby
// start failed, the wizard would be asking for a provider, and the first one broadcasts.
TEST(LobbyRoadTest, LeadsFromThePageIntoABattle) {
    const TRunningSite site;
    const auto lobbyShows = [&](const char* text) {
        return site.Lobby().find(text) != std::string::npos;
    };
    const std::string settings = fmt::format("[Lobby]\nSiteRootUrl = http://{}/", site.Authority());
    TComputer annas;
    TComputer berts;
    const TIsolatedTransport network(annas.Installation(), settings);
    network.Install(berts.Installation(), settings);

    // Anna is in the game already, as a new player whose profile is not saved yet.
    TPlayer anna(annas, "Anna");
    anna.StartGame();
    anna.SignUp();
    anna.AwaitMenus();
    const auto annasBrowser = annas.Start("GF Web Browser.exe", {"lobby/newSession.htm"});
    AwaitGoldButton(annas);
    annas.Type("Friday brawl\tAnna\t2\t1\tOpen; sesame\n");
    EXPECT_EQ(anna.Program().AwaitExit(), 0);
    anna.AdoptGame(annas.AwaitActive(kWaitingRoom));
    Await("the host's report", [&] { return lobbyShows("1 of 2"); });
    EXPECT_TRUE(lobbyShows("Friday brawl"));

    TPlayer bert(berts, "Bert");
    const auto bertsBrowser = berts.Start("GF Web Browser.exe", {"lobby/lobby.asp?Page=1"});
    berts.Click(AwaitGoldButton(berts));
    bert.AdoptGame(berts.AwaitActive(kLogin));
    bert.SignUp();
    berts.AwaitActive("Battle Password");
    berts.Type("open; SESAME\n");
    berts.AwaitActive(kWaitingRoom);

    // Start is disabled until the host has listed the guest.
    Await("the end of the waiting room", [&] {
        annas.Press({"alt+s"});
        return !annas.FindWindow(kWaitingRoom);
    });
    anna.AwaitPlayScreen();
    bert.AwaitPlayScreen();
    Await("the closing report", [&] { return lobbyShows("All quiet"); });
}

TEST(SingleInstanceTest, ASecondStartWakesTheFirstUnlessThatWasKilled) {
    TComputer computer;
    TPlayer anna(computer, "Anna");
    anna.StartGame();
    anna.SignUp();
    computer.Minimise(anna.AwaitMenus());
    computer.AwaitWindow("the minimised game", [](const TWindow& it) { return it.Minimised; });

    EXPECT_EQ(computer.Start("Gravok Fracas")->AwaitExit(), 0);
    EXPECT_EQ(anna.AwaitMenus().Process, anna.Program().Id());

    anna.Program().Signal(SIGKILL);
    anna.Program().AwaitExit();
    anna.StartGame();
    EXPECT_EQ(computer.AwaitActive(kLogin).Process, anna.Program().Id());
}

TEST(SingleInstanceTest, ALobbyStartBeforeTheLoginEndsTheFirstAndAsksItself) {
    TComputer computer;
    const auto first = computer.Start("Gravok Fracas");
    computer.AwaitActive(kLogin);
    const auto second = computer.Start("Gravok Fracas", {"/LobbyGame"});
    EXPECT_EQ(first->AwaitExit(), 0);
    computer.AwaitWindow("the second login", [&](const TWindow& it) {
        return it.Title == kLogin && it.Process == second->Id();
    });
}

}  // namespace
}  // namespace tests
