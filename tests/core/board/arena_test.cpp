/*
 * Sets up a board by hand, feeds it key events and ticks, and then compares the cells, the events
 * that reached the scorer and the recorded effects. Stacks are drawn as strings, with the bottom
 * row last. A dealt piece falls, rests, lands and may complete rows, so a test has to place its
 * presses and ticks along that path. Other tests cover the resource tables and the sound loaders
 * kept per weapon.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/board/smart/smart_unit.h"
#include "tests/support/core/board_test.h"
#include "tests/support/raised.h"

namespace tests {
namespace {

using namespace core;
using testing::Contains;
using testing::ElementsAre;

using ArenaTest = TBoardTest;

TEST_F(ArenaTest, SymmetricShapesComeBackToTheSameCells) {
    // Compares the offsets without regard to order, since two rotations may list the same cells
    // differently. Half a turn must give the same cells for the four shapes below, a quarter turn
    // for ssCyan alone.
    const auto sameCells = [&](TStandardShape shape, int a, int b) {
        const TPieceType& type = Resources.PieceTypeList.GetItem(shape);
        return std::ranges::is_permutation(type.Offsets(a), type.Offsets(b));
    };
    for (const TStandardShape shape : {ssRed, ssBlue, ssGreen, ssCyan}) {
        EXPECT_TRUE(sameCells(shape, 0, 2) && sameCells(shape, 1, 3)) << shape;
        EXPECT_EQ(sameCells(shape, 0, 1), shape == ssCyan) << shape;
    }
    EXPECT_EQ(Resources.PieceTypeList.Find("red").GetBounds(0), (platform::TRect{-2, 0, 2, -1}));
}

TEST_F(ArenaTest, MissingResourcesAreReported) {
    TResourceManager& manager = Resources.ResourceManager;
    EXPECT_EQ(Raised<EResourceManagerFail>([&] {
                  manager.Register(wiBall, TStyleId::Mystic, std::make_unique<TResourceLoader>());
              }),
              "Register fail");
    EXPECT_EQ(Raised<EResourceManagerFail>([&] { manager.Load(wiSpeed); }),
              "ResourceLoader not register");
    EXPECT_THROW(Resources.BlockList.Add("X", std::array{std::string("nothing")}),
                 platform::EListError);
    EXPECT_EQ(manager.GetSoundInfo(99, 1).Name, "");
}

TEST_F(ArenaTest, SoundsStayLoadedUntilTheirLastWeaponIsGone) {
    struct TLoader final : TResourceLoader {
        void LoadSounds() override { Loaded = true; }
        void UnloadSounds() override { Loaded = false; }
        bool Loaded = false;
    };
    auto owned = std::make_unique<TLoader>();
    // The manager takes ownership below, and moving a unique_ptr leaves the object where it is, so
    // this reference stays usable. Two Acquires need two Releases: after the first the sounds
    // remain, after the second they are unloaded.
    const TLoader& loader = *owned;
    TResourceManager& manager = Resources.ResourceManager;
    manager.Register(wiSpeed, Options.Style, std::move(owned));
    manager.Acquire(wiSpeed);
    manager.Acquire(wiSpeed);
    manager.Release(wiSpeed);
    EXPECT_TRUE(loader.Loaded);
    manager.Release(wiSpeed);
    EXPECT_FALSE(loader.Loaded);
}

TEST_F(ArenaTest, FourRowsGoAtOnceAndTheRestComesDown) {
    // Column 10 is open in the lower four rows, and the upright red piece fills it. The single
    // cell above sinks to row 18, the bottom one, and the scorer gets one event with 4, not four
    // events.
    SetBottomRows({"#.........", "#########.", "#########.", "#########.", "#########."});
    Deal(ssRed);
    Tick(32);
    Press(evRotate);
    SteerTo(10);
    Press(evDrop);
    EXPECT_EQ(BottomRows(2), Rows({"..........", "#........."}));
    EXPECT_EQ(Arena.TopRow(), 18);
    EXPECT_EQ(Scorer.Values(evRowsRemoved), Values{4});
    EXPECT_THAT(TakeEffects(),
                ElementsAre("1624 -1 2 6", "1624 -1 3 6", "531 77 0 0", "530 4 77 0"));
}

TEST_F(ArenaTest, AHiddenBoardPlaysOnInSilenceAndLeavesThePanelAlone) {
    Panel.SetWarFrame(nullptr);
    Panel.BoardBitmap().Fill(Panel.BoardBitmap().ClientRect(), 9);
    SetBottomRows({"##....####"});
    Attack(wiGhost, 2);
    DropAt(ssRed, 5);
    EXPECT_EQ(Arena.CellCount(), 0);
    EXPECT_THAT(TakeEffects(), ElementsAre("531 77 0 0", "530 1 77 0"));
    EXPECT_EQ(*Panel.BoardBitmap().PixelAddr(100, 30), 9);
    EXPECT_EQ(*Panel.BoardBitmap().PixelAddr(100, 420), 9);
}

TEST_F(ArenaTest, BallsKeepTheirRowWhileOthersGo) {
    SetBottomRows({"##########", "###o######", "##########"});
    Arena.CheckRows();
    EXPECT_EQ(BottomRows(2), Rows({"..........", "###o######"}));
    Arena.CheckRows();
    EXPECT_EQ(Scorer.Values(evRowsRemoved), Values{2});
    EXPECT_THAT(TakeEffects(), Contains("1624 -1 1 6"));
}

TEST_F(ArenaTest, AUnitMayFreeItselfAndOthersWhileItIsAsked) {
    struct TUnit final : TSmartUnit {
        TUnit(TSmartUnitClass& owner, int& asked) : TSmartUnit(owner, 1, cfRowVeto), Asked(asked) {}
        bool CanRemoveRow(int) override {
            OwnerClass().RemoveAll();
            return ++Asked > 0;
        }
        int& Asked;
    };
    struct TClass final : TSmartUnitClass {
        using TSmartUnitClass::TSmartUnitClass;
        std::unique_ptr<TSmartUnit> NewUnit(TCellValue) override {
            return std::make_unique<TUnit>(*this, Asked);
        }
        // Kept in the class object, which the test holds, so the count can be read after the units
        // are gone. Three units yield 1, because the first one asked frees the others too.
        int Asked = 0;
    };
    SetBottomRows({"##########"});
    const auto units = std::make_shared<TClass>(Arena);
    for (const int column : {1, 2, 3}) {
        units->PlaceNewUnit(1, {column, 17});
    }
    Arena.CheckRows();
    EXPECT_EQ(units->Asked, 1);
    EXPECT_EQ(Arena.CellCount(), 0);
}

TEST_F(ArenaTest, TheMiniBoardHearsOfCellsButNotOfAFallingPiece) {
    struct TRecorder final : TMiniBoard {
        void ShowCells(const TMiniBoardColours& colours) override { Shown.push_back(colours); }
        std::vector<TMiniBoardColours> Shown;
    } miniBoard;
    Panel.SetWarFrame(nullptr);
    Arena.View().SetMiniBoard(&miniBoard);
    Deal(ssCyan);
    Tick(50);
    Press(evDrop);
    // The arena outlives this local object, so it is detached here, before a failing ASSERT can
    // leave the test and the view keeps a pointer to a dead object.
    Arena.View().SetMiniBoard(nullptr);
    ASSERT_EQ(miniBoard.Shown.size(), 2U);
    EXPECT_EQ(miniBoard.Shown[0], TMiniBoardColours{});
    EXPECT_EQ((miniBoard.Shown[1][{4, 18}]), Resources.UnitList.FindUnit("CYAN").Colour());
    EXPECT_EQ((miniBoard.Shown[1][{3, 18}]), 0);
}

using PieceTest = TBoardTest;

TEST_F(PieceTest, FallsByStepsRestsAndLands) {
    Deal(ssRed);
    EXPECT_EQ(FallUntilResting(), 16 * 32 + 1);
    // The piece already rests, so this drop reports no evPieceDropped and does not shorten the 7
    // ticks until it lands.
    Press(evDrop);
    EXPECT_EQ(TickUntilLanded(), 7);
    EXPECT_EQ(BottomRows(1), Rows({"..####...."}));
    EXPECT_THAT(Scorer.Events,
                ElementsAre(THandlerEvent{evPieceStarted, 24}, THandlerEvent{evPieceLanded},
                            THandlerEvent{evPieceFinished}));
}

TEST_F(PieceTest, SteeringPutsTheLandingOffOnlyUntilTheTenthTick) {
    Deal(ssRed);
    FallUntilResting();
    int ticks = 0;
    // Steering stretches the usual 7 ticks of rest to 10 and no further. Two moves from column 5
    // reach the wall, yet 10 are reported, so presses against the wall count as well.
    for (; Arena.Piece() != nullptr; ++ticks) {
        Press(evMoveLeft);
        Tick();
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(Scorer.Values(evPieceMoved).size(), 10U);
    EXPECT_EQ(BottomRows(1), Rows({"####......"}));
}

TEST_F(PieceTest, SteeredOffALedgeItFallsAgainAndRestsAfresh) {
    SetBottomRows({"...##.....", "...##....."});
    Deal(ssCyan);
    FallUntilResting();
    Tick(6);
    SteerTo(7);
    FallUntilResting();
    EXPECT_EQ(TickUntilLanded(), 7);
    EXPECT_EQ(BottomRows(2), Rows({"...####...", "...####..."}));
}

TEST_F(PieceTest, SlidesUnderAnOverhangAndDoesNotTurnWithoutRoom) {
    SetBottomRows({"##........", ".........."});
    Deal(ssRed);
    // The piece is in the bottom row by now but would not rest before tick 16 * 32 + 1, so the
    // drop below still lands it at once.
    Tick(15 * 32 + 5);
    Press(evMoveLeft);
    EXPECT_EQ(Piece().Position(), (platform::TPoint{3 * 32, 17 * 32}));
    Press(evRotate);
    EXPECT_EQ(Piece().Rotation(), 0);
    Press(evDrop);
    EXPECT_EQ(Scorer.Values(evPieceDropped), Values{1});
    EXPECT_EQ(BottomRows(2), Rows({"##........", ".####....."}));
}

}  // namespace
}  // namespace tests
