/*
 * Plays battles over a fake network, with the local player as number 1 and mirrored peers from 2
 * on. Events sent to a peer stand for what happens at its end; the game answers by choosing
 * targets, noticing when one player is left, ranking the players and paying the local one. The
 * fakes record the network traffic, the labels and the report. The report waits in the message
 * queue, so messages have to be processed before it is read.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/players/remote_player.h"
#include "core/weapons/weapon_config.h"
#include "tests/support/core/test_core.h"
#include "tests/support/raised.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TTexts = std::vector<std::string>;

// The peers are called P2, P3 and so on, after their index in the game.
struct BattleTest : testing::Test, tests::TTestGame {
    BattleTest() : TTestGame({.Style = TStyleId::Mystic}) {}

    void StartBattle(int peers) {
        Game().SetMode(gmNetworkBattle);
        for (int index = 2; index < 2 + peers; ++index) {
            Game().AddPlayer(TFrameKind::Mirror, TPanelSide::Right);
            Peer(index).SetRemoteData({.Name = "P" + std::to_string(index)});
        }
        Local().SetTarget(&Peer(2));
        NewGame();
    }

    TGravokRemotePlayer& Peer(int index) { return *Game().GetPlayer(index).AsRemote(); }
    int Target() { return Game().IndexOfPlayer(*Local().Target()); }

    void PeerDies(int index, platform::TTickCount tick) {
        // Set before the event is sent, since a peer's time of death comes from the network.
        // LocalDies writes the local one straight into the game's timing instead.
        Network.NextDeathTick = tick;
        Peer(index).Send({evPlayerLost});
    }

    void LocalDies(platform::TTickCount tick) {
        Game().SetPlayerTiming(1, {.DeathTick = tick});
        Local().Send({evPlayerLost});
    }

    TTexts Report() {
        Time.ProcessMessages();
        TTexts rows;
        for (const TFinalInfo& row : Shell.Reports.at(0).Rows()) {
            rows.push_back(row.Name + " " + std::string(FinalStateText(row.FinalState)));
        }
        return rows;
    }

    const TSideLayout& Right() { return Core.CurrentStyle().GetLayout().Sides[1]; }
    // The queue count includes one entry that is not a waiting attack, so a full pool gives
    // kCapacity - 1 here.
    size_t Waiting() { return Local().Frame().Manager().Pool().QueueCount() - 1; }
};

TEST_F(BattleTest, StartsEveryBoardFromOneSeedWithTheSessionsLives) {
    Network.Lives = 4;
    StartBattle(2);
    EXPECT_EQ(Peer(3).Frame().Generator().Seed(), Local().Frame().Generator().Seed());
    EXPECT_EQ(Peer(3).LivesLeft(), 4);
    EXPECT_TRUE(Network.Published.front().Joinable);
    EXPECT_FALSE(Network.Published.back().Joinable);
    EXPECT_EQ(Network.Published.back().Rounds, 4);
    EXPECT_THAT(Network.Log, ElementsAre("aim P2"));
    EXPECT_EQ(Shell.LabelAt(Right().Value).Text, "P2/4");
    EXPECT_EQ(Shell.LabelAt(*Right().Caption).Text, "Target/LR");
}

TEST_F(BattleTest, TheLastOneStandingWinsAndIsPaid) {
    StartBattle(3);
    Local().Scorer().Send({evSetScore, 6000});
    // The clock may wrap during a life: from INT32_MAX - 10 to INT32_MIN + 500 is 511 ticks, not a
    // negative span. That ranks P2 ahead of P3, who dies at tick 400.
    Game().SetPlayerTiming(2, {.StartTick = INT32_MAX - 10});
    PeerDies(2, INT32_MIN + 500);
    EXPECT_EQ(Target(), 3);
    EXPECT_EQ(Game().Panel(TPanelSide::Right).WarFrame(), &Peer(3).Frame());
    Peer(4).Send({evPlayerLeft});
    // Three players were left before P4 went. Counting its two events as two departures would
    // leave one and end the game while P3 still plays.
    Peer(4).Send({evPlayerQuit});
    EXPECT_EQ(Game().State(), gsPlaying);
    PeerDies(3, 400);

    EXPECT_EQ(Game().State(), gsOver);
    EXPECT_EQ(Shell.LabelAt(Right().Value).Text, "P3/0") << "the fallen target has no life left";
    EXPECT_EQ(Report(), (TTexts{"Anna Normal", "P2 Normal", "P3 Normal", "P4 Orphan"}));
    EXPECT_EQ(Settings().Player.Money, 165 + 95 + 200);
    EXPECT_EQ(Settings().Player.SumOfPlayers, 4);
    EXPECT_EQ(Shell.ProfileSaves, 1);
    EXPECT_THAT(Network.Log, ElementsAre("aim P2", "spare P2", "aim P3", "ended", "reported"));
}

TEST_F(BattleTest, APlayerWhoIsOutWatchesWhileTwoOthersPlay) {
    StartBattle(3);
    LocalDies(100);
    PeerDies(4, 200);
    Time.Advance(500);
    EXPECT_EQ(Game().State(), gsPlaying);
    EXPECT_TRUE(Shell.TipShown);
    EXPECT_EQ(Shell.LabelAt(*Right().Caption).Text, "Watching:");
    // Remote indices start at 0 for P2, so 2 means P4, who is already dead. A player still in the
    // game is refused such a target, an observer is not.
    Game().SelectTarget(2);
    EXPECT_EQ(Target(), 4) << "an observer may look at a dead board";

    PeerDies(2, 300);
    EXPECT_EQ(Report(), (TTexts{"P3 Normal", "P2 Normal", "P4 Normal", "Anna Normal"}));
    EXPECT_EQ(Settings().Player.Money, 165 + 50);
    EXPECT_EQ(Settings().Player.SumOfPlaces, 3);
    EXPECT_FALSE(Shell.TipShown);
}

TEST_F(BattleTest, AbandoningPaysNothing) {
    StartBattle(1);
    Local().Scorer().Send({evSetScore, 6000});
    Game().Send({evUserAbort});
    EXPECT_EQ(Report(), (TTexts{"P2 Still Playing", "Anna Abandoned"}));
    EXPECT_EQ(Settings().Player.Money, 165);
    EXPECT_EQ(Shell.ProfileSaves, 1);
    EXPECT_THAT(Network.Log, ElementsAre("aim P2", "quit", "quit", "ended", "reported"));
}

TEST_F(BattleTest, LeavingWhileObservingStillPays) {
    Core.CurrentConfig()->SetTips(TTip::Observing, false);
    StartBattle(2);
    LocalDies(100);
    EXPECT_FALSE(Shell.TipShown);
    Game().Send({evUserAbort});
    // The death has already settled the result, so the abort does not turn Normal into Abandoned,
    // and the 50 are still paid.
    EXPECT_EQ(Report().back(), "Anna Normal");
    EXPECT_EQ(Settings().Player.Money, 165 + 50);
}

TEST_F(BattleTest, TheModeMayChangeWhileTheReportIsOpen) {
    StartBattle(1);
    Shell.WhileInDialog = [&] { Game().SetMode(gmEmpty); };
    while (Game().State() == gsPlaying) {
        Keyboard.Tap(platform::vkDown);
        Tick();
    }
    Time.ProcessMessages();
    // Other battles log "reported" after "ended". Here the callback empties the game while the
    // dialog is open, and that last step must not follow.
    EXPECT_THAT(Network.Log, ElementsAre("aim P2", "died", "ended"));
    EXPECT_EQ(Game().PlayerCount(), 0);
}

TEST_F(BattleTest, EachStrategyChoosesTheNextTarget) {
    StartBattle(4);
    Peer(3).Frame().Manager().SetLives(3);
    Peer(4).Frame().Manager().SetLives(3);
    Peer(5).Frame().Manager().SetLives(2);
    using enum TTargetingStrategy;
    // Strongest appears twice because P3 and P4 tie at 3 lives. From P2 it picks P3, the first of
    // them; after Cycle has moved on to P4 it stays there, so a tie keeps the current target.
    for (const auto& [strategy, target] :
         {std::pair{Manual, 2}, {Strongest, 3}, {Cycle, 4}, {Strongest, 4}, {Weakest, 2}}) {
        Settings().TargetingStrategy = strategy;
        Network.Log.clear();
        // Noted before the event, because the attack still goes to the old target and the next one
        // is chosen afterwards.
        const std::string attacked = "attack P" + std::to_string(Target());
        Local().Scorer().Send({evRowsRemoved, 2});
        EXPECT_EQ(Network.Log.at(0), attacked);
        EXPECT_EQ(Target(), target);
    }
}

TEST_F(BattleTest, OnlyAPeerWhoStillPlaysBecomesTheTarget) {
    StartBattle(3);
    PeerDies(3, 100);
    // Three peers have the indices 0 to 2. Here -3, -1 and 3 lie outside and 1 is the dead P3, so
    // P2 stays the target.
    for (const int remoteIndex : {-3, -1, 1, 3}) {
        Game().SelectTarget(remoteIndex);
        EXPECT_EQ(Target(), 2);
    }
    Settings().TargetingStrategy = TTargetingStrategy::Random;
    std::set<int> targets;
    for (int shot = 0; shot < 20; ++shot) {
        Local().Scorer().Send({evRowsRemoved, 2});
        targets.insert(Target());
    }
    EXPECT_THAT(targets, ElementsAre(2, 4));
}

TEST_F(BattleTest, TakesOnlyAttacksThatAGameCouldHaveFired) {
    StartBattle(1);
    const TAttack wind = GetWeaponClass(wiWind)->NewWeaponConfig()->Use();
    // The first two carry the strength of a genuine wiWind attack, so their flags alone must be
    // enough to have them refused.
    for (const TAttack forged :
         {TAttack{wiWind, false, false, wind.Strength}, TAttack{wiWind, true, true, wind.Strength},
          TAttack{wiGarbage, false, true, 1000}, TAttack{wiAcid, true, true, 0},
          TAttack{wiExplode, false, true, 0}, TAttack{}}) {
        EXPECT_FALSE(Game().QueueAttack(forged)) << forged.WeaponId;
    }
    Tick(2);
    for (int sent = 0; sent < 30; ++sent) {
        // The answer judges the attack itself and promises no place in the queue. Accepted attacks
        // wait in a ring until the next tick hands them to the pool, and the ring's capacity
        // bounds how many arrive.
        EXPECT_TRUE(Game().QueueAttack(wind));
    }
    Tick();
    EXPECT_EQ(Waiting(), TAttackRing::kCapacity);
}

TEST_F(BattleTest, AnUnknownWeaponArrivesAsKnownOnesOfItsWorth) {
    StartBattle(1);
    Tick(2);
    Game().QueueAttack({.WeaponId = static_cast<TWeaponId>(99), .Strength = 45});
    Tick();
    EXPECT_EQ(Waiting(), 2U);
    // An unknown weapon is exchanged for several known ones, two for a strength of 45. The largest
    // possible strength must stop at the pool's capacity.
    Game().QueueAttack({.WeaponId = static_cast<TWeaponId>(-1), .Strength = INT32_MAX});
    Tick();
    EXPECT_EQ(Waiting(), TWeaponPool::kCapacity - 1);
}

TEST_F(BattleTest, TrackersPairThePeersAndGoWithThem) {
    StartBattle(3);
    // A reference, because the list is read again after the trackers have gone. Two boxes belong
    // to the boards; three peers add two trackers, a single peer adds none.
    const auto& boxes = Shell.PaintBoxes.Boxes;
    ASSERT_EQ(boxes.size(), 4U);
    EXPECT_EQ(boxes[2]->Bounds(), platform::MakeBounds(249, 552, 145, 44));
    EXPECT_EQ(boxes[3]->Bounds().TopLeft(), (platform::TPoint{406, 552}));

    Peer(4).SetTargetingMe(true);
    EXPECT_EQ(TextRenderer.Renderings.back().Text, "P4/1");
    EXPECT_EQ(TextRenderer.Renderings.back().Font.Color, kWhiteText);

    EXPECT_EQ(boxes[3]->IndexAt(10, 30), 0);
    PeerDies(4, 100);
    Shell.PaintBoxes.RepaintInvalidated();
    EXPECT_NE(boxes[3]->IndexAt(10, 30), 0) << "the mark of death";
    EXPECT_EQ(TextRenderer.Renderings.back().Text, "P4/0");
    EXPECT_EQ(TextRenderer.Renderings.back().Font.Color, kYellowText);

    Game().SetMode(gmEmpty);
    StartBattle(1);
    EXPECT_EQ(boxes.size(), 2U);
}

TEST_F(BattleTest, SeatsElevenAndForgetsATargetThatLeaves) {
    Game().SetMode(gmNetworkBattle);
    const auto join = [&] { Game().AddPlayer(TFrameKind::Mirror, TPanelSide::Right); };
    for (int peer = 0; peer < 10; ++peer) {
        join();
    }
    EXPECT_EQ(tests::Raised<EGameError>(join), "Just 11 players allowed");
    // Refers to the player object and not to its place, so it stays usable when the removal below
    // moves P3 from index 3 to 2.
    const TGravokPlayer& third = Peer(3);
    Local().SetTarget(&Peer(2));
    Game().RemovePlayer(Peer(2));
    EXPECT_EQ(Game().IndexOfPlayer(third), 2);
    EXPECT_EQ(Local().Target(), nullptr);
}

TEST_F(BattleTest, ABattleThatCannotBeSetUpLeavesThePreviousMode) {
    Game().SetMode(gmHandToHand);
    const auto failWith = [&](TNetworkErrorCode code) {
        // Runs in the middle of the set-up and starts a training game before it fails, so going
        // back must undo that as well. The code is copied because the stored callback outlives
        // this call's parameter.
        Network.OnStart = [&, code] {
            Game().SetMode(gmTraining);
            Game().StartGame();
            throw EGravokNetworkError(code, "");
        };
        Game().SetMode(gmNetworkBattle);
    };
    EXPECT_THROW(failWith(TNetworkErrorCode::Cancelled), ESetModeCanceled);
    EXPECT_THROW(failWith(TNetworkErrorCode::NoLocalPlayer), EGameError);
    EXPECT_THROW(failWith(TNetworkErrorCode::NotJoinable), ESetModeCanceled);
    EXPECT_THROW(failWith(TNetworkErrorCode::MissingLibrary), ESetModeCanceled);
    EXPECT_THAT(Messages.Shown, ElementsAre(HasSubstr("already playing"), HasSubstr("WIRLO.DLL")));
    EXPECT_EQ(Game().Mode(), gmHandToHand);
    EXPECT_EQ(Game().PlayerCount(), 2);
    EXPECT_EQ(Game().State(), gsReady);
}

}  // namespace
}  // namespace core
