/*
 * Tests the solver first as a plain search over a board, then as an engine that watches the game
 * and presses keys. The search runs on a thread of its own while everything else follows the
 * manual clock. Tests therefore wait for the trace file to grow before they advance the time in
 * which the keys are pressed.
 */
#include <filesystem>
#include <thread>

#include "core/solver/sim_engine.h"
#include "tests/support/core/board_test.h"

namespace tests {
namespace {

using namespace core;
using testing::ElementsAre;
namespace fs = std::filesystem;

class SolverTest : public TBoardTest {
protected:
    // Searches on the calling thread, with no engine and no key presses.
    TSolution Solve(TStandardShape shape) {
        return TSolSearcher(Arena, Resources.PieceTypeList.GetItem(shape), shape).Execute();
    }

    void CreateSolver() {
        Press(evSolverCreate);
        // Kept because the path is still needed after the engine has been destroyed, to check that
        // the file went with it.
        Trace = Manager.Engine()->TracePath();
    }

    // The search's thread is the one thing here that does not run on the manual clock.
    void AwaitSolution() {
        // A growing trace shows that a solution has come in. There is no time limit, so a search
        // must be under way when this is called.
        for (const auto size = fs::file_size(Trace); fs::file_size(Trace) == size;) {
            std::this_thread::yield();
            Time.ProcessMessages();
        }
    }

    fs::path Trace;
};

TEST_F(SolverTest, TakesTheFirstPlaceUnlessAnotherCompletesRows) {
    // On an empty board no place completes a row, so all weigh 0 and the first one tried wins.
    // Below, an upright bar in column 7 completes two rows and weighs 200.
    TSolution solution = Solve(ssRed);
    EXPECT_EQ(std::tuple(solution.Cell, solution.Rotation), std::tuple(TCell{3, 18}, 0));
    EXPECT_THAT(solution.Trace,
                testing::StartsWith("Piece : 0\r\nAngle     Row       Column    "
                                    "Weight\r\n0           18           3           0\r\n"));

    SetBottomRows({"######.###", "######.###"});
    solution = Solve(ssRed);
    EXPECT_EQ(std::tuple(solution.Cell.Col, solution.Rotation, solution.Weight),
              std::tuple(7, 1, 200));

    SetBottomRows(Rows(18, "########.."));
    EXPECT_EQ(Solve(ssCyan).Cell, (TCell{10, 18}));
}

TEST_F(SolverTest, TurnsThenMovesThenDropsAndKeepsAPrivateTrace) {
    SetBottomRows({"######.###"});
    CreateSolver();
    Deal(ssRed);
    AwaitSolution();
    Time.Advance(250);
    // Ticks arrive in numbers that do not matter here; without them the keys can be compared
    // exactly. The bar starts in column 5 and the gap is in column 7, hence two moves to the
    // right.
    std::erase(Pipe.Events, THandlerEvent{evStreamTick});
    EXPECT_THAT(Pipe.Events, ElementsAre(THandlerEvent{evStart}, THandlerEvent{evRotate},
                                         THandlerEvent{evMoveRight}, THandlerEvent{evMoveRight},
                                         THandlerEvent{evDrop}));
    EXPECT_EQ(Scorer.Values(evRowsRemoved), Values{1});
    EXPECT_EQ(fs::status(Trace).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SolverTest, LeavesOtherPiecesAloneAndWaitsOutPausesAndSuspension) {
    Deal(ssRed);
    CreateSolver();
    AwaitSolution();
    // Drops the piece by hand before the solver has had time to move it, which gives the bottom
    // row its bar in columns 3 to 6.
    Press(evDrop);
    Attack(wiBall);
    Deal(ssRed);
    Time.Advance(500);
    EXPECT_EQ(Piece().Cell().Col, 5);

    Press(evSolverResume);
    Press(evSolverSuspend);
    Time.Advance(500);
    EXPECT_EQ(Piece().Cell().Col, 5);

    // Resuming makes the solver take on the ball as well. Its solution is found before the pause
    // and carried out after it, which puts the ball in columns 1 to 4.
    Press(evSolverResume);
    AwaitSolution();
    Press(evPause);
    Time.Advance(500);
    Press(evResume);
    Time.Advance(200);
    EXPECT_EQ(BottomRows(2), Rows({"oooo......", "..####...."}));
    Deal(ssRed);
    Press(evSolverDestroy);
    EXPECT_FALSE(fs::exists(Trace));
    Time.Advance(500);
    EXPECT_EQ(Piece().Cell().Col, 5);
}

}  // namespace
}  // namespace tests
