// The weapons that change how one piece behaves.

#include <cstdlib>

#include "tests/support/core/board_test.h"

namespace tests {
namespace {

using namespace core;
using testing::ElementsAre;

// The falling ticks, from 1, on which `observe` gives something new.
Values TicksOfChange(TTestBoard& board, int ticks, auto observe) {
    Values changes;
    // Comparing before and after every single tick pins a change to the tick that made it. All the
    // ticks are run, so the board is left that far on for whatever the test does next.
    for (int tick = 1; tick <= ticks; ++tick) {
        const auto before = observe();
        board.Tick();
        if (observe() != before) {
            changes.push_back(tick);
        }
    }
    return changes;
}

TEST(DropBonusTest, EachWeaponPaysItsFactorForEveryRow) {
    for (const auto& [id, factor] : {std::pair{wiMutant, 30},
                                     {wiCross, 20},
                                     {wiRotate, 10},
                                     {wiSpeed, 30},
                                     {wiWind, 30},
                                     {wiGhost, 10},
                                     {wiInvert, 10}}) {
        // A fresh board for each weapon keeps the first recorded drop its own. The score is the
        // factor times the rows dropped, so a drop of 10 rows with factor 30 would pay 300.
        TTestBoard board;
        board.Attack(id, 1);
        board.Deal(ssGray);
        board.Press(evDrop);
        EXPECT_EQ(board.Scorer.Values(evAddScore),
                  Values{factor * board.Scorer.Values(evPieceDropped).at(0)});
    }
}

TEST(MutantTest, ChangesShapeAtItsInterval) {
    // The shape changes every 9 ticks, or every 19 when defended; the next changes, at 45 and 57,
    // lie beyond the 40 ticks watched.
    for (const auto& [defended, ticks] :
         {std::pair{false, Values{9, 18, 27, 36}}, {true, {19, 38}}}) {
        TTestBoard board;
        board.Attack(wiMutant, 3, defended);
        board.Deal(ssGray);
        EXPECT_EQ(TicksOfChange(board, 40, [&] { return &board.Piece().PieceType(); }), ticks);
    }
}

using CrossTest = TBoardTest;

TEST_F(CrossTest, StartsARowAboveTheTestedOneOnlyWhereItFits) {
    Attack(wiCross);
    Deal(ssGray);
    EXPECT_EQ(Piece().Cell(), (TCell{5, 4}));
    // The cross takes the place of the dealt piece without using it up.
    EXPECT_EQ(Manager.NextType(), ssGray);
    Press(evDrop);

    // This block is in the way of a cross in row 4, so it starts in the tested row 5. The later
    // block at row 7 obstructs the tested place itself, and the board overflows.
    Arena.SetCell({3, 4}, 1);
    Attack(wiCross);
    Deal(ssGray);
    EXPECT_EQ(Piece().Cell(), (TCell{5, 5}));
    Press(evDrop);

    Arena.Clear();
    Arena.SetCell({5, 7}, 1);
    Attack(wiCross);
    Deal(ssGray);
    EXPECT_EQ(Manager.State(), TManagerState::Overflow);
}

using RotateTest = TBoardTest;

TEST_F(RotateTest, SlowsDownThenTurnsOnEveryTickAndIsNeverTheSquare) {
    Attack(wiRotate);
    Deal(ssCyan);
    // Turning a square would show nothing, so a dealt square is exchanged for another shape.
    EXPECT_NE(&Piece().PieceType(), &Resources.PieceTypeList.GetItem(ssCyan));
    Press(evDrop);
    Attack(wiRotate);
    Deal(ssGray);
    EXPECT_THAT(
        TicksOfChange(*this, 164, [&] { return Piece().Rotation(); }),
        ElementsAre(1, 2, 4, 6, 9, 12, 16, 20, 25, 30, 36, 42, 49, 56, 64, 72, 81, 90, 98, 106, 113,
                    120, 126, 132, 137, 142, 146, 150, 153, 156, 158, 160, 161, 162, 163, 164));
}

TEST_F(RotateTest, DefendedItStopsAndOnlyThenObeysTheKey) {
    Attack(wiRotate, 0, true);
    Deal(ssGray);
    // The turns up to tick 49 are the first thirteen of the list above, hence 13 % 4. The key has
    // no effect until one more tick has passed; then it makes the fourteenth turn, and 50 further
    // ticks add none.
    EXPECT_EQ(TicksOfChange(*this, 55, [&] { return Piece().Rotation(); }).back(), 49);
    Press(evRotate);
    EXPECT_EQ(Piece().Rotation(), 13 % 4);
    Tick();
    Press(evRotate);
    Tick(50);
    EXPECT_EQ(Piece().Rotation(), 14 % 4);
}

TEST(SpeedTest, TopsOutBelowTheCellSizeWhichPeersAgreeOn) {
    struct TCase {
        TWindowSize Size;
        bool Network;
        bool Defended;
        int Speed;
    };
    for (const TCase& c :
         {TCase{TWindowSize::Large, false, false, 21}, TCase{TWindowSize::Small, false, false, 17},
          TCase{TWindowSize::Small, true, false, 21}, TCase{TWindowSize::Large, false, true, 11}}) {
        TTestBoard board({.Size = c.Size, .NetworkBattle = c.Network});
        board.Attack(wiSpeed, 3, c.Defended);
        board.Deal(ssGray);
        board.Tick(10);
        // The cast to a reference throws if the piece is of another class, so a wrong piece cannot
        // pass unnoticed.
        EXPECT_EQ(dynamic_cast<const TDefaultPiece&>(board.Piece()).FallSpeed(), c.Speed);
    }
}

TEST(WindTest, DriftsByItsForceAndEarnsNothingAtTheWall) {
    for (const auto& [defended, drift] : {std::pair{false, 13}, {true, 4}}) {
        TTestBoard board;
        board.Attack(wiWind, 10, defended);
        board.Deal(ssCyan);
        board.Tick();
        // The wind may blow either way, hence the absolute value. Columns count from 1, so column
        // 5 begins at 4 * kStepsPerCell.
        EXPECT_EQ(std::abs(board.Piece().Position().X - 4 * kStepsPerCell), drift);
        // Long enough to bring the piece to the wall, where the drop pays nothing although this
        // weapon otherwise earns 30 a row.
        board.Tick(60);
        board.Press(evDrop);
        EXPECT_EQ(board.Scorer.Values(evAddScore), Values{});
        EXPECT_THAT(board.TakeEffects(),
                    ElementsAre("1624 3 4 6", "1624 -1 2 6", "1625 3 4 6", "531 77 0 0"));
    }
}

TEST(WindTest, NeverLeavesAPieceHangingOverRoughGround) {
    for (int32_t seed = 1; seed <= 60; ++seed) {
        TTestBoard board({.Level = TSkill::Pro, .Seed = seed});
        board.SetBottomRows(Rows(12, "..#.##.#.."));
        // The strength runs through 4, 7 and 10, and even seeds are defended: seed 5 gives 4 + 2 *
        // 3 = 10, undefended.
        board.Attack(wiWind, 4 + seed % 3 * 3, seed % 2 == 0);
        board.Deal(static_cast<TStandardShape>(seed % kStandardShapeCount));
        while (board.Arena.Piece() != nullptr) {
            // Taken before the tick, because the piece may be gone after it. A piece that vanishes
            // in a tick must have had support when the tick began.
            const bool supported = !board.Piece().CanFall();
            board.Tick();
            ASSERT_TRUE(supported || board.Arena.Piece() != nullptr) << "seed " << seed;
        }
    }
}

TEST(WindTest, OnItsTenthRestingTickAPieceWithRoomBelowFallsAgain) {
    TTestBoard board;
    board.SetBottomRows(Rows(8, "##########"));
    board.Attack(wiWind, 10);
    board.Deal(ssCyan);
    board.FallUntilResting();
    board.Tick(9);
    // Takes the ground away after nine resting ticks. The piece lay in rows 9 and 10 on top of
    // eight full rows; if the tenth tick did not look below again, it would land there in mid-air
    // instead of in rows 17 and 18.
    board.Arena.Clear();
    board.Tick();
    EXPECT_EQ(board.Manager.Weapon()->State(), TWeaponState::Falling);
    board.TickUntilLanded();
    EXPECT_EQ(board.Arena.TopRow(), 17);
}

TEST(GhostTest, VanishesAtItsRowUnlessDefended) {
    for (const auto& [level, tick] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
        for (const bool defended : {false, true}) {
            TTestBoard board;
            board.Attack(wiGhost, level, defended);
            board.Deal(ssGray);
            // The drawing mode changes once in the 50 ticks, at the given tick, defended or not.
            EXPECT_EQ(TicksOfChange(board, 50, [&] { return board.Frame.DrawMode(); }),
                      Values{tick});
            // Hiding and showing the frame must not bring an undefended ghost back into view.
            board.Frame.SetVisible(false);
            board.Frame.SetVisible(true);
            EXPECT_EQ(board.Piece().Visible(), defended);
            board.FallUntilResting();
            EXPECT_EQ(board.TickUntilLanded(), 10);
            EXPECT_EQ(board.Frame.DrawMode(), media::TDrawMode::Plain);
        }
    }
}

using SelfAttackTest = TBoardTest;

TEST_F(SelfAttackTest, AGhostsLandingMayFireGarbageAtItsOwnBoard) {
    SetBottomRows({"###..#####", "###..#####"});
    // The handler attacks the same board while the landing is still being dealt with. The two
    // completed rows go and two rows of garbage take their place, hence top row 17, and the ghost
    // must still finish properly.
    Scorer.OnEvent = [&](const THandlerEvent& event) {
        if (event.Id == evRowsRemoved) {
            Attack(wiGarbage, 2);
        }
    };
    Attack(wiGhost, 3);
    LetFallAt(ssCyan, 5);
    EXPECT_EQ(Arena.TopRow(), 17);
    EXPECT_EQ(Manager.State(), TManagerState::WeaponFinished);
}

using InvertTest = TBoardTest;

TEST_F(InvertTest, LastsForItsPiecesEachOfWhichGetsItsFullRest) {
    Attack(wiInvert, 3);
    Deal(ssGray);
    // One Deal is enough: the weapon supplies its following pieces itself, and the three together
    // count as one finished piece.
    for (int piece = 0; piece < 3; ++piece) {
        EXPECT_TRUE(Frame.UpsideDown());
        FallUntilResting();
        EXPECT_EQ(TickUntilLanded(), 7);
    }
    EXPECT_FALSE(Frame.UpsideDown());
    EXPECT_EQ(Scorer.Values(evPieceFinished).size(), 1U);
}

TEST_F(InvertTest, DefendedItLastsTenTicksOfOnePiece) {
    Attack(wiInvert, 3, true);
    Deal(ssGray);
    EXPECT_EQ(TicksOfChange(*this, 20, [&] { return Panel.UpsideDown(); }), Values{11});
    // Defended, the weapon ends with this piece, so no other follows the drop.
    Press(evDrop);
    EXPECT_EQ(Arena.Piece(), nullptr);
}

}  // namespace
}  // namespace tests
