// The weapons that leave something on the board, and the acid that takes it away.

#include <algorithm>

#include "core/board/smart/smart_unit.h"
#include "tests/support/core/board_test.h"

namespace tests {
namespace {

using namespace core;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using GarbageTest = TBoardTest;

// The 160 ticks take the piece down five rows, and two rows of garbage lift it by two: 2 + 5 - 2 =
// 5. The old bottom row must turn up unchanged above the new ones, whose pattern is random, so
// they are checked just for having both a block and a gap.
TEST_F(GarbageTest, PushesStackAndPieceUpWithRowsThatHaveHoles) {
    SetBottomRows({"o#........"});
    Deal(ssGray);
    Tick(5 * 32);
    Attack(wiGarbage, 2);
    const Rows rows = BottomRows(3);
    EXPECT_EQ(rows[0], "o#........");
    for (const std::string& row : {rows[1], rows[2]}) {
        EXPECT_THAT(row, testing::AllOf(Contains('#'), Contains('.')));
    }
    EXPECT_EQ(Piece().Cell(), (TCell{5, 5}));
}

TEST_F(GarbageTest, DoesNothingWhenRecycledOrWhileTheBoardIsPaused) {
    // With all 18 rows occupied, any garbage that got through would overflow the board, so the
    // Running state at the end is a check too. An attack during a pause is dropped, not kept for
    // the resume.
    SetBottomRows(Rows(18, "#........."));
    Attack(wiGarbage, 1, true);
    Press(evPause);
    Attack(wiGarbage, 2);
    Press(evResume);
    EXPECT_EQ(BottomRows(18), Rows(18, "#........."));
    EXPECT_EQ(Manager.State(), TManagerState::Running);
}

TEST_F(GarbageTest, CostsALifeOnlyWhenTheStackAsItIsNowHasNoRoom) {
    SetBottomRows(Rows(18, "#........."));
    // Frees the top row, which makes room for exactly one row of garbage. The first attack uses it
    // up and the second finds none.
    Arena.EmptyCell({1, 1});
    Attack(wiGarbage, 1);
    EXPECT_EQ(Arena.TopRow(), 1);
    EXPECT_EQ(Manager.State(), TManagerState::NeedWeapon);
    const Rows before = BottomRows(18);
    Attack(wiGarbage, 1);
    EXPECT_EQ(Manager.State(), TManagerState::Overflow);
    // An attack that overflows the board leaves the stack as it was.
    EXPECT_EQ(BottomRows(18), before);
}

// Two rows up from row 2 would be row 0, so the piece stays in its first row. The 16 rows then
// reach up to row 3 in columns 4 and 5, right under the piece, and one more row of garbage pushes
// them into it.
TEST_F(GarbageTest, APieceThatCannotRiseGoesBackToItsFirstRowOrOverflows) {
    Deal(ssCyan);
    Attack(wiGarbage, 2);
    EXPECT_EQ(Piece().Cell(), (TCell{5, 2}));
    SetBottomRows(Rows(16, "...##....."));
    Attack(wiGarbage, 1);
    EXPECT_EQ(Manager.State(), TManagerState::Overflow);
}

TEST_F(GarbageTest, ARestingPieceThatLosesItsFootingFallsAgain) {
    Deal(ssCyan);
    FallUntilResting();
    // The garbage has random gaps, so the attack is repeated until the piece has nothing under it.
    // Twelve is a limit, and the ASSERT below fails the test if no attack brought that about.
    for (int attack = 0; attack < 12 && !Piece().CanFall(); ++attack) {
        Arena.Clear();
        Attack(wiGarbage, 1);
    }
    ASSERT_TRUE(Piece().CanFall());
    EXPECT_EQ(WeaponState(), TWeaponState::Falling);
}

using BallTest = TBoardTest;

// The square dropped at column 5 fills columns 4 and 5, so both rows are full and yet stay on the
// board.
TEST_F(BallTest, IsTheExpectedShapeAndKeepsTheRowsThatItCompletes) {
    SetBottomRows({"###..#####", "###..#####"});
    Attack(wiBall);
    DropAt(ssCyan, 5);
    EXPECT_EQ(BottomRows(2), Rows({"###oo#####", "###oo#####"}));
}

class ExplosiveTest : public TBoardTest {
protected:
    // The bar covers the columns from two left of the given one to one right of it: 5 gives 3 to
    // 6, 3 gives 1 to 4 and 9 gives 7 to 10. The row must keep a gap elsewhere if the weapon is to
    // stay on the board.
    void Plant(TWeaponId id, bool defended, int column = 5) {
        Attack(id, 0, defended);
        DropAt(ssRed, column);
    }

    // Taking the effects empties the record, so a call counts what has happened since the last
    // one, and effects that do not match are lost to later calls.
    int CountEffects(const char* effect) {
        return static_cast<int>(std::ranges::count(TakeEffects(), effect));
    }
};

TEST_F(ExplosiveTest, AHiddenBombLooksHarmlessAndLeavesHolesAfterFortyTicks) {
    SetBottomRows({"#........#"});
    Plant(wiTimeBomb, false);
    EXPECT_EQ(&Arena.UnitOf(Arena.GetCell({5, 18})).Image(), &Style.GetFrameImage("Red", true));
    TakeEffects();
    // The bomb goes off on tick 40 and the explosion shows for eight ticks: after 39 + 8 = 47 it
    // is still there, and tick 48 leaves the holes.
    TickScheduler(39);
    EXPECT_EQ(BottomRows(1), Rows({"#.bbbb...#"}));
    EXPECT_THAT(TakeEffects(), IsEmpty());
    TickScheduler(8);
    EXPECT_EQ(BottomRows(1), Rows({"#.****...#"}));
    TickScheduler();
    EXPECT_EQ(BottomRows(1), Rows({"#........#"}));
    EXPECT_THAT(TakeEffects(), ElementsAre("1624 12 1 6", "1625 12 1 6"));
    EXPECT_EQ(Scorer.Values(evAddScore), Values{});
}

TEST_F(ExplosiveTest, TheFuseSoundsWhileARevealedBombLiesOnAShownBoard) {
    Plant(wiTimeBomb, true);
    EXPECT_EQ(CountEffects("1624 5 2 6"), 1);
    TickScheduler(39);
    EXPECT_EQ(CountEffects("1624 5 6 6"), 9);
    Plant(wiTimeBomb, true);
    // The first bomb goes off during these ticks, but the second one keeps the fuse sounding. That
    // one has 20 ticks behind it, so the 20 at the end of the test bring it to 40 and stop the
    // sound. The hidden bomb has no say in this.
    TickScheduler(20);
    Plant(wiTimeBomb, false);
    EXPECT_EQ(CountEffects("1625 5 2 6"), 0);
    Frame.SetVisible(false);
    Frame.SetVisible(true);
    EXPECT_THAT(TakeEffects(), ElementsAre("1625 5 2 6", "1624 5 2 6"));
    TickScheduler(20);
    EXPECT_EQ(CountEffects("1625 5 2 6"), 1);
}

TEST_F(ExplosiveTest, GettingRidOfOneEarnsPoints) {
    for (const TWeaponId id : {wiTimeBomb, wiMine}) {
        for (const bool defended : {false, true}) {
            // Leaves a gap just as wide as the bar, so that planting completes the row and removes
            // the weapon at once. The points come in loop order: a hidden bomb 500, a revealed one
            // 300, a hidden mine 300, a revealed one 100.
            SetBottomRows({"##....####"});
            Plant(id, defended);
        }
    }
    EXPECT_EQ(Scorer.Values(evAddScore), Values({500, 300, 300, 100}));
}

TEST_F(ExplosiveTest, ALostLifeScoresThoseThatHadLandedAndSilencesTheirFuses) {
    Plant(wiTimeBomb, true);
    // This mine is still falling when the life is lost, so it earns nothing and the 300 are for
    // the bomb that had landed.
    Attack(wiMine);
    Deal(ssRed);
    // A block in the top row leaves the garbage no room, which costs the life.
    Arena.SetCell({1, 1}, 1);
    Attack(wiGarbage, 1);
    Tick();
    EXPECT_EQ(Scorer.Values(evAddScore), Values{300});
    EXPECT_THAT(TakeEffects(), ElementsAre("1625 5 2 6", "540 2 77 0"));
}

TEST_F(ExplosiveTest, ALifeLostRightAfterAnExplosionDoesNotLeaveTheFuseSounding) {
    Plant(wiTimeBomb, true);
    TickScheduler(39);
    TakeEffects();
    // Tick 40 sets the bomb off, and the life is lost while the explosion is still showing. The
    // fuse must be stopped once, not twice and not left on.
    TickScheduler();
    Arena.SetCell({1, 1}, 1);
    Attack(wiGarbage, 1);
    Tick();
    EXPECT_THAT(TakeEffects(), ElementsAre("1625 5 2 6", "540 2 77 0"));
}

TEST_F(ExplosiveTest, AnExplosionKeepsItsRowAndLetsAPieceFallThrough) {
    Plant(wiTimeBomb, false);
    TickScheduler(40);
    // A row given with fewer than ten characters changes just those columns, so the explosion in
    // columns 3 to 6 stays. Later tests use an empty string in the same way to leave a row alone.
    SetBottomRows({"##"});
    DropAt(ssRed, 9);
    EXPECT_EQ(BottomRows(1), Rows({"##****####"}));
    // The square sinks through the exploding cells to the bottom row, and columns 3 and 6 beside
    // it are left as holes.
    LetFallAt(ssCyan, 5);
    EXPECT_EQ(BottomRows(2), Rows({"...##.....", "##.##.####"}));
}

TEST_F(ExplosiveTest, OnlyAHardDropSetsAMineOffAndThatEarnsNoBonus) {
    Plant(wiMine, false);
    LetFallAt(ssCyan, 3);
    TickScheduler(50);
    EXPECT_EQ(BottomRows(1), Rows({"..bbbb...."}));
    Scorer.Events.clear();
    // A hard drop with this weapon normally pays a bonus, so the absence of any score shows that
    // the mine withholds it.
    Attack(wiSpeed, 1);
    DropAt(ssCyan, 7);
    EXPECT_EQ(BottomRows(2), Rows({".##..##...", "..****...."}));
    TickScheduler(8);
    EXPECT_EQ(BottomRows(2), Rows({".##..##...", ".........."}));
    EXPECT_EQ(Scorer.Values(evPieceDropped), Values{});
    EXPECT_EQ(Scorer.Values(evAddScore), Values{});
}

TEST_F(ExplosiveTest, AMineDroppedOnAMineSetsOffBothAndAThirdStaysArmed) {
    Plant(wiMine, false, 3);
    Plant(wiMine, true, 9);
    // The third mine lands on the first and both go off, while the one in columns 7 to 10 waits
    // until something is dropped on it.
    Plant(wiMine, false, 3);
    EXPECT_EQ(BottomRows(2), Rows({"****......", "****..bbbb"}));
    DropAt(ssCyan, 10);
    EXPECT_EQ(BottomRows(2), Rows({"****....##", "****..****"}));
}

class AcidTest : public ExplosiveTest {
protected:
    // Scheduler ticks for which the drop lies on the board before it is gone.
    static constexpr int kDropFrames = 6;

    // The drop key just speeds the acid up, so DropAt does not land it and the ticks afterwards
    // are needed.
    void Pour(int column) {
        Attack(wiAcid, 0, true);
        DropAt(ssRed, column);
        TickUntilLanded();
    }
};

TEST_F(AcidTest, TheDropSpeedsUpInsteadOfDroppingAndEarnsNothing) {
    Attack(wiAcid, 0, true);
    Deal(ssRed);
    EXPECT_EQ(Piece().Cell(), (TCell{5, 1}));
    Press(evRotate);
    Press(evDrop);
    EXPECT_EQ(Piece().Rotation(), 0);
    // An ordinary piece needs 32 ticks for one row; the hurried drop falls all the way in fewer.
    EXPECT_LT(FallUntilResting(), 32);
    EXPECT_EQ(TickUntilLanded(), 1);
    EXPECT_EQ(Scorer.Values(evPieceStarted), Values{});
    TickScheduler(kDropFrames);
    EXPECT_EQ(Arena.CellCount(), 0);

    // With its first cell occupied, the drop starts one row lower.
    Arena.SetCell({5, 1}, 1);
    Attack(wiAcid, 0, true);
    Deal(ssRed);
    EXPECT_EQ(Piece().Cell(), (TCell{5, 2}));
}

// Column 1 melts down to its gap and keeps the block below it. Column 3 has a single ball and
// melts to the bottom. Column 5 melts its block and first ball, then stops at the second ball.
// Three cells are left over: one in column 1 and two in column 5.
TEST_F(AcidTest, MeltsDownToAGapOrASecondBall) {
    SetBottomRows({"#.o.#.....", "#.#.o.....", "..#.o.....", "#.#.#....."});
    for (const int column : {1, 3, 5}) {
        Pour(column);
    }
    EXPECT_EQ(BottomRows(5),
              Rows({"a.a.a.....", "m.m.m.....", "m.m.m.....", "..m.o.....", "#.m.#....."}));
    EXPECT_THAT(TakeEffects(), Contains("1624 9 5 6"));
    TickScheduler(50);
    EXPECT_EQ(BottomRows(3), Rows({"..........", "....o.....", "#...#....."}));
    EXPECT_EQ(Arena.CellCount(), 3);
}

TEST_F(AcidTest, NoRowGoesWhileTheDropLiesOnTheBoard) {
    SetBottomRows({"#########."});
    Pour(10);
    EXPECT_EQ(BottomRows(1), Rows({"#########a"}));
    // Puts a full row above the one with the drop. Neither goes while the drop lies there;
    // afterwards one is removed, since the bottom row has a hole where the drop was.
    SetBottomRows({"##########", ""});
    Arena.CheckRows();
    EXPECT_EQ(Scorer.Values(evRowsRemoved), Values{});
    TickScheduler(kDropFrames);
    Arena.CheckRows();
    EXPECT_EQ(Scorer.Values(evRowsRemoved), Values{1});
}

TEST_F(AcidTest, APieceThatSinksIntoTheDropCallsTheMeltOff) {
    SetBottomRows({"#.........", "o.........", "#........."});
    Pour(1);
    Pour(1);
    // Three cells and one drop: the second pour does not add a cell of its own.
    EXPECT_EQ(Arena.CellCount(), 4);
    // The square comes to rest in the drop's row. The cell right under it is gone, but the ball
    // and the block further down are back as they were.
    DropAt(ssCyan, 2);
    EXPECT_EQ(BottomRows(5),
              Rows({"##........", "##........", "..........", "o.........", "#........."}));
}

TEST_F(AcidTest, APieceSinksTwoCellsIntoAMeltThatIsWellUnderWay) {
    SetBottomRows(Rows(3, "#........."));
    Pour(1);
    TickScheduler(kDropFrames + 5);
    // The stack began in row 16 with the drop above it. The square ends in rows 16 and 17, and the
    // block in row 18 is whole again.
    DropAt(ssCyan, 2);
    EXPECT_EQ(BottomRows(4), Rows({"..........", "##........", "##........", "#........."}));
}

TEST_F(AcidTest, WhenARowTakesTheTopCellTheNextOneCarriesOn) {
    SetBottomRows({"######....", "#.#######.", "#.#######."});
    Pour(1);
    TickScheduler(kDropFrames);
    // The bar fills columns 7 to 10 and completes the row whose first cell is melting. That row
    // takes the top of the melt with it, and the two cells below must still melt away.
    DropAt(ssRed, 9);
    TickScheduler(30);
    EXPECT_EQ(BottomRows(2), Rows({"..#######.", "..#######."}));
}

TEST_F(AcidTest, TwoMeltsOverOneColumnGiveItsCellsBackInEitherOrder) {
    const auto meltAt = [&](TCell cell) {
        // Holds a share in the melt itself, so it stays alive when its cells change hands or leave
        // the board.
        return Arena.SmartUnits().Find(Arena.GetCell(cell))->OwnerClass().shared_from_this();
    };
    for (const bool innerFirst : {true, false}) {
        Arena.Clear();
        SetBottomRows({"#.........", "o.........", "#........."});
        Pour(1);
        const auto inner = meltAt({1, 18});
        // Adds one block above the first drop, so that the second melt runs down through the first
        // and takes over its cells. After this the unit in row 18 belongs to the outer melt.
        SetBottomRows({"#", "", "", "", ""});
        Pour(1);
        const auto outer = meltAt({1, 18});
        (innerFirst ? inner : outer)->RemoveAll();
        (innerFirst ? outer : inner)->RemoveAll();
        EXPECT_EQ(BottomRows(3), Rows({"..........", "o.........", "#........."}));
        EXPECT_EQ(BoardFault(Arena), "");
    }
}

TEST_F(AcidTest, ACoveredBombMovesWithItsCoverAndTakesItAlong) {
    Plant(wiTimeBomb, false, 3);
    SetBottomRows({"#.........", "#.........", ""});
    TickScheduler(38);
    Pour(1);
    // Lifts the bomb and the melting cell over it together into the row above. The bomb is 38
    // ticks old here; ten more make 48, the end of its explosion, and the covered cell goes with
    // the rest.
    Attack(wiGarbage, 1);
    EXPECT_EQ(BottomRows(2)[0], "mbbb......");
    EXPECT_EQ(BoardFault(Arena), "");
    TickScheduler(10);
    EXPECT_EQ(BottomRows(2)[0], "..........");
    EXPECT_THAT(Scorer.Values(evAddScore), IsEmpty());
}

}  // namespace
}  // namespace tests
