/*
 * Checks what clearing rows does for a player: the scorer on its own first, then whole games in
 * which weapons fire, defenses are spent and skill rises. The scorer tests send handler events
 * straight to a scorer whose listener ignores its calls. The game tests run on a fixture that
 * listens to the dispatcher and notes the id of each weapon received. There the usual path is to
 * start a mode, send rows or keys to a local player, advance the fake time so that attacks arrive,
 * and then compare the noted ids, the charges and the money.
 */
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/players/published_player_data.h"
#include "core/weapons/weapon_config.h"
#include "tests/support/core/test_core.h"

namespace core {
namespace {

// A scorer needs a listener. This one does nothing, so the cases see the arithmetic of the score
// alone.
struct TDeafPlayer final : DScoreListener {
    void RowsCounted(int32_t /*totalRows*/) override {}
    void ScoreChanged() override {}
    void WeaponReady() override {}
};

TEST(ScorerTest, ScoresRowsPiecesAndDrops) {
    struct TCase {
        std::string_view What;
        std::vector<THandlerEvent> Events;
        int32_t Score;
    };
    const THandlerEvent start{evPieceStarted, 28};
    const THandlerEvent move{evPieceMoved};
    const THandlerEvent drop{evPieceDropped, 12};
    const THandlerEvent finish{evPieceFinished};
    // A piece started with 28 and moved three times ends at 28 - 3 = 25. Moved once and dropped
    // for 12, it ends at 28 - 1 + 12 = 39. With a row cleared after the drop the total is 28 + 12
    // + 100 = 140, so the cost of the move no longer shows. A drop sent before a piece has started
    // adds nothing.
    const std::vector<TCase> cases{
        {"rows", {{evRowsRemoved, 1}, {evRowsRemoved, 2}, {evRowsRemoved, 3}}, 700},
        {"more than four rows", {{evRowsRemoved, 6}}, 800},
        {"moves cost", {start, move, move, move, finish}, 25},
        {"a drop pays", {start, move, drop, finish}, 39},
        {"a drop that clears pays once", {start, move, drop, {evRowsRemoved, 1}, finish}, 140},
        {"a clear without a drop", {start, move, {evRowsRemoved, 1}, finish}, 127},
        {"a drop without a piece", {drop, start, finish}, 28},
    };
    for (const TCase& test : cases) {
        TDeafPlayer player;
        TScorer scorer(player);
        for (const THandlerEvent& event : test.Events) {
            scorer.Send(event);
        }
        EXPECT_EQ(scorer.Score(), test.Score) << test.What;
    }
}

TEST(ScorerTest, EarnsTheRootOfThePoints) {
    TDeafPlayer player;
    TScorer scorer(player);
    scorer.Send({evSetScore, 2500});
    EXPECT_EQ(scorer.IncrementalEarnings(), 10);
    // Asking again without new points yields nothing, so the same points are never paid out twice.
    EXPECT_EQ(scorer.IncrementalEarnings(), 0);
    scorer.Send({evSetScore, 6000});
    EXPECT_EQ(scorer.Earnings(), 95);
    scorer.Send({evSetScore, -40});
    EXPECT_EQ(scorer.Earnings(), 0);
    // Earnings have fallen since the last payout, and the increment stops at zero instead of
    // turning negative.
    EXPECT_EQ(scorer.IncrementalEarnings(), 0);
}

TEST(PublishedPlayerDataTest, HasItsLayoutAndIsChecked) {
    // The name takes 21 bytes in UTF-8, as the last letter needs two. Its field has room for 20
    // after the length byte, so that letter is dropped whole rather than split, and decoding gives
    // the nineteen characters before it.
    TPublishedPlayerData data{.Name = "nineteen characters\u00e9",
                              .Skill = TSkill::Pro,
                              .Rounds = 50,
                              .RandomSeed = 0x04030201,
                              .Joinable = true};
    const platform::TBytes bytes = EncodePlayerData(data);
    EXPECT_EQ(platform::TBytes(bytes.begin() + 21, bytes.end()),
              (platform::TBytes{3, 50, 0, 0, 0, 1, 2, 3, 4, 1, 40, 0, 0, 0, 0}));
    data.Name = "nineteen characters";
    EXPECT_EQ(DecodePlayerData(bytes), data);

    // A name length of 21 is over the field, skill 4 is one past Pro, and rounds must lie within 1
    // to 50.
    for (const auto& [offset, value] : {std::pair{0, 21}, {21, 4}, {22, 0}, {22, 51}}) {
        platform::TBytes damaged = bytes;
        damaged[offset] = static_cast<uint8_t>(value);
        EXPECT_FALSE(DecodePlayerData(damaged)) << offset;
    }
    // The record is 21 + 15 = 36 bytes long, so this one lacks its last byte.
    EXPECT_FALSE(DecodePlayerData(platform::TByteView(bytes).first(35)));
}

struct PlayerTest : testing::Test, tests::TTestGame, media::DDispatchListener {
    PlayerTest() { Dispatcher.AddListener("Test", *this); }
    // The listener is taken off here, before the base classes that make up the game are destroyed.
    ~PlayerTest() override { Dispatcher.RemoveListener("Test"); }

    void Dispatch(const media::TDispatchMessage& message) override {
        if (message.Msg == media::dmWeaponReceived) {
            Received.push_back(message.Arg1);
        }
    }

    void RemoveRows(int32_t rows) { Local().Scorer().Send({evRowsRemoved, rows}); }
    int32_t Charges(TWeaponId id) { return Local().GetConfig().FindDefense(id)->Charges(); }

    std::vector<int> Received;
};

TEST_F(PlayerTest, RowsFireTheWeaponsOfTheirLevelInTurn) {
    Start(gmHandToHand);
    for (const int32_t rows : {1, 1, 1, 1, 2, 4}) {
        RemoveRows(rows);
    }
    Time.Advance(1500);
    // Single rows go round the three weapons of their level, so the fourth brings wiWind again.
    EXPECT_EQ(Received, (std::vector<int>{wiWind, wiTimeBomb, wiMine, wiWind, wiMutant, wiBall}));
    // Two winds reached the second player, which took the charges from 5 to 3. The sender's own
    // stay at 5.
    EXPECT_EQ(Local(2).GetConfig().FindDefense(wiWind)->Charges(), 3);
    EXPECT_EQ(Charges(wiWind), 5);
}

TEST_F(PlayerTest, RowsWithoutAWeaponOfTheirLevelFireALesserOne) {
    Game().SetMode(gmSelfAttack);
    // The config of a new player holds one weapon, wiGarbage, so two clears bring a single attack
    // here.
    Local().SetConfig(NewPlayerConfig());
    NewGame();
    RemoveRows(1);
    RemoveRows(4);
    Time.Advance(1000);
    EXPECT_EQ(Received, std::vector<int>{wiGarbage});
}

TEST_F(PlayerTest, DefensesArePaidFromThePointsOfThisGameUnlessSwitchedOff) {
    const THandlerEvent wind{evAttack, GetWeaponClass(wiWind)->NewWeaponConfig()->Use()};
    Start(gmSelfAttack);
    Local().Scorer().Send({evSetScore, 2500});
    Local().Send(wind);
    EXPECT_EQ(Charges(wiWind), 4);
    EXPECT_EQ(Local().GetConfig().General.Player.Money, 10);
    // The money of the game is kept apart from that in the settings, which stays at its starting
    // amount.
    EXPECT_EQ(Settings().Player.Money, 165);

    Settings().EnableDefenses = false;
    NewGame();
    Local().Send(wind);
    EXPECT_EQ(Charges(wiWind), 5);
    EXPECT_EQ(Local().GetConfig().General.Player.Money, 0);
}

TEST_F(PlayerTest, TheAcidKeyWorksWhileChargesLastButNotInTraining) {
    Start(gmTraining);
    Keyboard.Tap(platform::vkAdd);
    EXPECT_EQ(Charges(wiAcid), 5);

    Start(gmSelfAttack);
    for (int press = 0; press < 7; ++press) {
        Keyboard.Tap(platform::vkAdd);
    }
    Time.Advance(1000);
    // Seven presses meet five charges, so the last two fire nothing. The parentheses matter:
    // braces would make a vector of the two values 5 and wiAcid.
    EXPECT_EQ(Received, std::vector<int>(5, wiAcid));
}

TEST_F(PlayerTest, AKeyTakenForSteeringFiresNoAcid) {
    for (const size_t keySet : {kPrimaryKeys, kSecondaryKeys}) {
        // Defaults are restored on each pass, so that 'A' steers in one key set only.
        Settings().Keys = kDefaultKeys;
        Settings().Keys[keySet][1].Key = 'A';
        Start(gmHandToHand);
        Keyboard.Tap('A');
        EXPECT_EQ(Charges(wiAcid), 5) << keySet;
    }
}

TEST_F(PlayerTest, APlayerAloneIsPromotedOneStepAtATimeUntilTheGameStops) {
    Settings().Skill = TSkill::Rookie;
    Start(gmTraining);
    const int rookieSpeed = Local().Frame().Manager().FallSpeed();
    // The rows add up to 64, 65, 105, 106 and 205. The clear of 40 raises the skill by one step
    // only, and the single row after it brings the next. Pro is the end.
    for (const auto& [rows, skill] : {std::pair{64, TSkill::Rookie},
                                      {1, TSkill::Normal},
                                      {40, TSkill::Expert},
                                      {1, TSkill::Pro},
                                      {99, TSkill::Pro}}) {
        RemoveRows(rows);
        EXPECT_EQ(Game().Skill(), skill);
    }
    EXPECT_GT(Local().Frame().Manager().FallSpeed(), rookieSpeed);
    Game().Send({evUserAbort});
    Game().Stop();
    EXPECT_EQ(Local().Frame().Manager().FallSpeed(), rookieSpeed);

    Start(gmHandToHand);
    // 70 rows would be enough for a promotion in training, where 65 were.
    RemoveRows(70);
    EXPECT_EQ(Game().Skill(), TSkill::Rookie);
}

}  // namespace
}  // namespace core
