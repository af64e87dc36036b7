/*
 * Plays whole games through the keyboard and checks what concerns the game rather than one board.
 * TSitting steers a scripted player per board, ticks the game, inspects boards and pixels and
 * gathers a TOutcome; PlayTwice does so for two games in a row, and the seeded tests compare the
 * results between two styles. The other tests try single cases such as key bindings, pauses, the
 * end of a game and clean-up. The mode decides how many players there are, so a game must be
 * started before its boards are used.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/board/wizard_piece.h"
#include "tests/support/core/board_rows.h"
#include "tests/support/core/scripted_player.h"
#include "tests/support/core/test_core.h"

namespace core {
namespace {

using tests::TTestGame;

platform::TBytes Shown(const tests::TFakePaintBox& box) {
    const platform::TPixelView pixels = box.Pixels();
    platform::TBytes bytes;
    for (int y = 0; y < pixels.Size.Height; ++y) {
        bytes.insert(bytes.end(), pixels.Row(y),
                     pixels.Row(y) + pixels.Size.Width * pixels.Format.BitCount / 8);
    }
    return bytes;
}

// What a game came to.
struct TOutcome {
    std::vector<tests::Rows> Boards;
    std::vector<int32_t> Scores;
    int32_t Rows = 0;
    int Ticks = 0;

    // Ticks is compared too, so equal outcomes also took equally long.
    friend bool operator==(const TOutcome&, const TOutcome&) = default;
};

// Scripted players at the keyboard, who play well for a while and then only drop their pieces.
class TSitting {
public:
    explicit TSitting(TTestGame& game) : Game_(game) {
        for (int index = 1; index <= game.Game().PlayerCount(); ++index) {
            Players_.emplace_back(game.Local(index).Frame().Arena());
        }
    }

    // Meant for one call per object, as boards, scores and rows are added to Outcome_ without
    // clearing it. A failure also stops the loop, so a game that does not end is given up at tick
    // 5000 by the EXPECT_LT.
    TOutcome PlayToTheEnd() {
        while (Game_.Game().State() == gsPlaying && !testing::Test::HasFailure()) {
            for (int index = 1; index <= Game_.Game().PlayerCount(); ++index) {
                Steer(index);
            }
            Game_.Tick();
            Check();
            EXPECT_LT(++Outcome_.Ticks, 2 * kGoodTicks) << "the game does not end";
        }
        for (int index = 1; index <= Game_.Game().PlayerCount(); ++index) {
            Outcome_.Boards.push_back(tests::BottomRows(Game_.Local(index).Frame().Arena()));
            Outcome_.Scores.push_back(Game_.Local(index).Scorer().Score());
            Outcome_.Rows += Game_.Local(index).Scorer().TotalRows();
        }
        return Outcome_;
    }

private:
    static constexpr int kGoodTicks = 2500;
    static constexpr int kTicksBetweenAcid = 400;
    static constexpr int kTicksBetweenRepaints = 17;

    void Steer(int index) {
        // A lone player uses the primary keys. Of two, player 1 has the secondary and player 2 the
        // primary ones.
        const bool secondary = index < Game_.Game().PlayerCount();
        // Player 1 taps at ticks 399, 799 and so on, player 2 one tick earlier.
        if (Outcome_.Ticks % kTicksBetweenAcid == kTicksBetweenAcid - index) {
            Game_.Keyboard.Tap(secondary ? 'A' : platform::vkAdd);
        }
        const std::optional<TEventId> command =
            Outcome_.Ticks < kGoodTicks ? Players_[index - 1].NextCommand() : evDrop;
        if (command) {
            const TKeySet& keys = kDefaultKeys[secondary ? kSecondaryKeys : kPrimaryKeys];
            // The search result is used unchecked, so a command from the scripted player must have
            // a default key.
            Game_.Keyboard.Tap(std::ranges::find(keys, *command, &TKeyBindingInfo::Command)->Key);
        }
    }

    void Check() {
        for (int index = 1; index <= Game_.Game().PlayerCount(); ++index) {
            SCOPED_TRACE(testing::Message() << "player " << index << ", tick " << Outcome_.Ticks);
            EXPECT_EQ(tests::BoardFault(Game_.Local(index).Frame().Arena()), "");
            if (Outcome_.Ticks % kTicksBetweenRepaints == 0) {
                tests::TFakePaintBox& box = *Game_.Shell.PaintBoxes.Boxes[index - 1];
                // The picture built up by partial updates is kept first and then compared with a
                // full repaint. An area that changed but was not redrawn makes the two differ.
                const platform::TBytes builtUp = Shown(box);
                box.Repaint();
                EXPECT_TRUE(builtUp == Shown(box)) << "a change did not reach the screen";
            }
        }
    }

    TTestGame& Game_;
    std::vector<tests::TScriptedPlayer> Players_;
    TOutcome Outcome_;
};

struct TSeededGame {
    TGameMode Mode;
    int32_t Seed;
    bool Defenses;
    platform::TSize Screen{1024, 768};
};

// Two games in a row, of which the second starts over from the first one's end.
std::array<TOutcome, 2> PlayTwice(const TSeededGame& setUp, TStyleId style) {
    // One game object, seeded once, serves both rounds, so the second starts from whatever the
    // first left behind. Score and cells must be back at zero even so.
    TTestGame game({.Style = style, .Screen = setUp.Screen, .Seed = setUp.Seed});
    game.Settings().EnableDefenses = setUp.Defenses;
    std::array<TOutcome, 2> outcomes;
    for (TOutcome& outcome : outcomes) {
        game.Start(setUp.Mode);
        EXPECT_EQ(game.Local().Scorer().Score(), 0);
        EXPECT_EQ(game.Local().Frame().Arena().CellCount(), 0);
        outcome = TSitting(game).PlayToTheEnd();
        EXPECT_EQ(game.Game().State(), gsOver);
        EXPECT_FALSE(game.Shell.PlayScreen);
    }
    return outcomes;
}

class SeededGameTest : public testing::TestWithParam<TSeededGame> {};

TEST_P(SeededGameTest, PlaysToItsEndTwiceAndAlikeInAnotherStyle) {
    const auto outcomes = PlayTwice(GetParam(), TStyleId::Mystic);
    // A style must not affect the rules or the random draws, or the outcomes would part. The two
    // rounds have to differ from each other, which shows that the second is not a replay.
    EXPECT_TRUE(outcomes == PlayTwice(GetParam(), TStyleId::Digital));
    EXPECT_NE(outcomes[0].Boards, outcomes[1].Boards);
    EXPECT_GT(outcomes[0].Rows + outcomes[1].Rows, 10) << "too few rows went to try the rules";
}

// The seed becomes part of the test's name, and GoogleTest needs unique names within a suite, so
// no seed may occur twice here.
INSTANTIATE_TEST_SUITE_P(Modes, SeededGameTest,
                         testing::Values(TSeededGame{gmTraining, 1, true},
                                         TSeededGame{gmSelfAttack, 2, true},
                                         TSeededGame{gmSelfAttack, 3, false, {640, 480}},
                                         TSeededGame{gmHandToHand, 4, true, {640, 480}},
                                         TSeededGame{gmHandToHand, 5, false}),
                         [](const auto& test) { return "Seed" + std::to_string(test.param.Seed); });

struct GameTest : testing::Test, TTestGame {
    // Dereferences the piece, so one must be on the board; the tests tick 30 times first.
    TCell PieceOf(int index) { return Local(index).Frame().Arena().Piece()->Cell(); }
};

TEST_F(GameTest, EachOfTwoPlayersHasHisOwnKeysAndAHeldKeyRepeats) {
    Settings().Keys[kSecondaryKeys][1].Key = 'Q';
    Start(gmHandToHand);
    Tick(30);
    const int start = PieceOf(1).Col;
    EXPECT_FALSE(Keyboard.Press('J'));
    Keyboard.Tap('Q');
    EXPECT_EQ(PieceOf(1).Col, start - 1);
    EXPECT_EQ(PieceOf(2).Col, start);

    Keyboard.Press(platform::vkRight);
    Time.Advance(290);
    EXPECT_EQ(PieceOf(1).Col, start - 1);
    EXPECT_GE(PieceOf(2).Col, start + 3);
}

TEST_F(GameTest, NothingMovesDuringAPauseAndHeldKeysAreForgotten) {
    Start(gmTraining);
    Tick(30);
    Keyboard.Press(platform::vkLeft);
    // Read after the press, which may itself move the piece. The key is never released, so an
    // unchanged column after resuming shows that the pause forgot it.
    const TCell paused = PieceOf(1);
    Game().Pause();
    Game().Pause();
    Keyboard.Tap(platform::vkDown);
    Tick(1000);
    EXPECT_EQ(Game().State(), gsPaused);
    EXPECT_EQ(PieceOf(1), paused);

    Game().Resume();
    Tick(30);
    EXPECT_EQ(PieceOf(1).Col, paused.Col);
    EXPECT_GT(PieceOf(1).Row, paused.Row);
}

TEST_F(GameTest, TheFirstBoardWithoutLivesEndsTheGameOnceAndItsDialogComesAfterTheTick) {
    Start(gmHandToHand);
    Shell.WhileInDialog = [&] { Game().SetMode(gmTraining); };
    while (Game().State() == gsPlaying) {
        Local(2).Send({evDrop});
        // Ticks the second board alone, so its player loses life after life while player 1 keeps
        // all 3.
        Local(2).Frame().Tick();
    }
    EXPECT_EQ(Local(1).LivesLeft(), 3);
    EXPECT_EQ(Local(2).LivesLeft(), 0);
    EXPECT_EQ(Local(1).Frame().State(), TFrameState::Stopped);
    EXPECT_FALSE(Keyboard.Press(platform::vkSpace));
    EXPECT_FALSE(Game().Send({evUserAbort}));
    // The game ends inside a tick, but its dialog waits in the message queue. The callback that
    // changes the mode therefore cannot run in the middle of that tick.
    EXPECT_TRUE(Shell.WinnerRequests.empty());

    Time.ProcessMessages();
    EXPECT_EQ(Shell.WinnerRequests.size(), 1U);
    EXPECT_EQ(Game().Mode(), gmTraining);
}

TEST_F(GameTest, ANewGameDoesNotSwallowTheResultsOfThePausedOneThatWasAborted) {
    Start(gmTraining);
    Local().Scorer().Send({evSetScore, 50});
    Game().Pause();
    Game().Send({evUserAbort});
    NewGame();
    // No messages were processed between the abort and NewGame, so the aborted game's result has
    // to be delivered by NewGame itself.
    EXPECT_EQ(Shell.WinnerRequests.size(), 1U);
    EXPECT_EQ(Game().State(), gsPlaying);
    EXPECT_FALSE(Game().UserAborted());
}

TEST_F(GameTest, BombsLeftOnTheBoardScoreNothingAfterTheirGame) {
    Settings().EnableDefenses = false;
    const auto plantBombs = [&] {
        Start(gmSelfAttack);
        for (const TWeaponId id : {wiTimeBomb, wiMine}) {
            Local().Send({evAttack, TAttack{id, false, true, 10}});
        }
        // The count stays at 1 when no attack waits, so this plays on until both bombs have been
        // dealt and no piece is on the board.
        while (Local().Frame().Manager().Pool().QueueCount() > 1 ||
               Local().Frame().Arena().Piece() != nullptr) {
            Keyboard.Tap(platform::vkDown);
            Tick();
        }
    };
    plantBombs();
    NewGame();
    EXPECT_EQ(Local().Scorer().Score(), 0);
    plantBombs();
    Core.FreeGame();
    EXPECT_EQ(Time.RunningTimers(), 0);
    EXPECT_TRUE(Shell.Labels.empty());
    EXPECT_TRUE(Shell.PaintBoxes.Boxes.empty());
}

TEST_F(GameTest, DeactivationHaltsEveryBoard) {
    Start(gmHandToHand);
    Tick(30);
    const TCell halted = PieceOf(2);
    Game().Deactivate();
    Tick(100);
    EXPECT_EQ(PieceOf(2), halted);
    EXPECT_FALSE(Dispatcher.Active());
}

TEST_F(GameTest, TheSolverTakesOverFromTheKeys) {
    Start(gmTraining);
    Tick(30);
    const int start = PieceOf(1).Col;
    Local().SetControl(TControlKind::Solver);
    // No tick runs between the changes of control, so the column depends on whether the key is
    // obeyed and not on the solver's own moves.
    Keyboard.Tap(platform::vkLeft);
    EXPECT_EQ(PieceOf(1).Col, start);
    Local().SetControl(TControlKind::Single);
    Keyboard.Tap(platform::vkLeft);
    EXPECT_EQ(PieceOf(1).Col, start - 1);
}

}  // namespace
}  // namespace core
