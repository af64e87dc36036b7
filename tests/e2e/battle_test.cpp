/*
 * Plays whole battles between real game programs, each on its own desktop, over a transport kept
 * to the test's folder. The tests steer the players through TBattler and judge by the windows that
 * come up, the exit codes and the profiles that the games save. One plays a battle to its end and
 * starts another, and the others kill a program in the waiting room or during the start to see
 * what remains for the other player.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "core/weapons/weapon_config.h"
#include "tests/e2e/battle_driver/battler.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

using core::TStyleId;

constexpr auto kReport = "Network Game Report";
constexpr auto kObservingTip = "Network game position";

int ChargesOf(const core::TConfig2& profile) {
    int charges = 0;
    for (const auto& defense : profile.Defenses()) {
        charges += defense->Charges();
    }
    return charges;
}

class RealBattleTest : public testing::Test {
protected:
    // Declared before the network, which is given its path and must be destroyed before it.
    TTemporaryFolder Folder;
    TIsolatedTransport Network{Folder.Path()};
};

TEST_F(RealBattleTest, ThreePlayToTheEndAndTwoOfThemOnceMore) {
    TBattler anna(Network, {.Name = "Anna", .Style = TStyleId::Classic});
    TBattler bert(Network, {"Bert", TStyleId::Digital, {640, 480}, true});
    TBattler cleo(Network, {"Cleo", TStyleId::Mystic, {800, 600}, true});
    // Read before the battle, for comparison with what is left after it.
    const int annasCharges = ChargesOf(*anna.SavedProfile());
    anna.Host(2);  // with one life she may be out before any attack is fired
    bert.Join(anna);
    cleo.Join(anna);
    anna.PressStart();

    // Both aim at Anna, who does nothing until she is out.
    for (TBattler* attacker : {&bert, &cleo}) {
        attacker->Player.AwaitPlayScreen();
        attacker->Computer.Press({"F1"});
    }
    // The observing tip's window is the sign that she is out and only watches.
    const auto annaIsOut = [&] { return anna.Computer.FindWindow(kObservingTip).has_value(); };
    ASSERT_TRUE(Eventually(annaIsOut, 4 * kPatience));  // a life takes most of a minute
    anna.Player.AwaitPlayScreen();
    anna.Computer.Press({"F2", "Escape"});
    anna.CloseReport();
    ASSERT_EQ(anna.Player.Quit(), 0);
    EXPECT_LT(ChargesOf(*anna.SavedProfile()), annasCharges);

    // With Anna out, Bert's loss ends the battle and leaves Cleo the winner.
    bert.LoseUntil(kReport);
    bert.CloseReport();
    cleo.CloseReport();
    const core::TPlayerConfigInfo winner = cleo.SavedProfile()->General.Player;
    EXPECT_GT(winner.Money, 150);
    // Places count from 0: Cleo is first with 0, Bert has 1 and Anna, the first to go out, 2. Each
    // battle adds its number of players to SumOfPlayers.
    EXPECT_EQ(std::pair(winner.SumOfPlaces, winner.SumOfPlayers), std::pair(0, 3));
    EXPECT_EQ(bert.SavedProfile()->General.Player.SumOfPlaces, 1);
    EXPECT_EQ(anna.SavedProfile()->General.Player.SumOfPlaces, 2);

    cleo.Host(9);
    bert.Join(cleo);
    cleo.PressStart();
    bert.Player.AwaitPlayScreen();
    cleo.Player.AwaitPlayScreen();
    // SIGKILL cannot be caught, so the program has no chance to say goodbye to the others.
    cleo.Player.Program().Signal(SIGKILL);
    bert.CloseReport();
    EXPECT_EQ(bert.Player.Quit(), 0);
    // The sums go on over both battles: 3 players in the first and 2 in the second.
    EXPECT_EQ(bert.SavedProfile()->General.Player.SumOfPlayers, 5);
}

TEST_F(RealBattleTest, AHostKilledInTheWaitingRoomLeavesTheJoinerAMessageAndTheMenus) {
    TBattler anna(Network, {.Name = "Anna"});
    TBattler bert(Network, {.Name = "Bert"});
    anna.Host(1);
    bert.Join(anna);
    anna.Player.Program().Signal(SIGKILL);
    bert.Player.Dismiss("Information");
    EXPECT_EQ(bert.Player.Quit(), 0);
}

TEST_F(RealBattleTest, AJoinerKilledDuringTheSynchronisationLeavesTheHostAMessageAndTheMenus) {
    TBattler anna(Network, {.Name = "Anna"});
    TBattler bert(Network, {.Name = "Bert"});
    anna.Host(1);
    bert.Join(anna);
    // A stopped program still exists but answers nothing, so the synchronisation cannot finish and
    // Anna's "Please wait" stays up until it has been seen. SIGKILL works on a stopped program
    // too.
    bert.Player.Program().Signal(SIGSTOP);
    anna.PressStart();
    anna.Computer.AwaitActive("Please wait");
    bert.Player.Program().Signal(SIGKILL);
    anna.Player.Dismiss("Information");
    EXPECT_EQ(anna.Player.Quit(), 0);
}

}  // namespace
}  // namespace tests
