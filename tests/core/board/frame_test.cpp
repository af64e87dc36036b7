/*
 * Takes a board frame through its weapon queue, the wait between pieces, the loss of lives, pause
 * and resume, a reset and its picture on the panel. Presses, attacks and ticks go in; the effect
 * log, recorded events and a fake paint box show what came out. The manager chooses the next
 * weapon, the frame runs the timers and the stream, and the panel draws the frame last set on it.
 */
#include <set>

#include "tests/support/core/board_test.h"
#include "tests/support/core/scripted_player.h"
#include "tests/support/fake_surface.h"

namespace tests {
namespace {

using namespace core;
using testing::ElementsAre;

// Nine of ten columns are filled, so no row is complete, and 17 of the 18 rows leave too little
// room for a new piece.
const Rows kFullStack(17, "#########.");

using ManagerTest = TBoardTest;

TEST_F(ManagerTest, AcidGoesFirstThenAttacksInTheirOrderThenStandardPieces) {
    Attack(wiSpeed, 1);
    Attack(wiMutant, 1);
    Attack(wiAcid, 0, true);
    Attack(wiExplode);
    for (const TWeaponId expected : {wiAcid, wiSpeed, wiMutant, wiDefault, wiDefault}) {
        Deal(ssRed);
        EXPECT_EQ(Manager.Weapon()->Class().WeaponId, expected);
        Press(evDrop);
        TickUntilLanded();
    }
    for (int attack = 0; attack < 60; ++attack) {
        Attack(wiBall);
    }
    EXPECT_EQ(Manager.Pool().QueueCount(), TWeaponPool::kCapacity);
}

TEST_F(ManagerTest, TenTicksPassBetweenTwoPiecesWhereverAPauseFalls) {
    for (int pausedAfter = 1; pausedAfter < 10; ++pausedAfter) {
        DropAt(ssRed, 5);
        Tick(pausedAfter);
        Press(evPause);
        Tick(20);
        Press(evResume);
        // With pausedAfter at 3, these 7 ticks make 10 and the 20 paused ones do not count. The
        // next tick, the eleventh, brings the piece.
        Tick(10 - pausedAfter);
        EXPECT_EQ(Arena.Piece(), nullptr);
        Tick();
        ASSERT_NE(Arena.Piece(), nullptr);
    }
}

TEST_F(ManagerTest, ABoardNeverOpensWithTheSquareOrAZigzag) {
    std::set<int> first;
    for (int draw = 0; draw < 200; ++draw) {
        Manager.PickFirstType();
        first.insert(Manager.NextType());
    }
    // A std::set yields its values in ascending order, so the shapes have to be listed that way.
    // The check also fails if one of them never came up.
    EXPECT_THAT(first, ElementsAre(ssRed, ssYellow, ssMagenta, ssGray));
}

TEST_F(ManagerTest, EachOverflowCostsALifeAndTheLastOneTheGame) {
    for (const char* announcement : {"540 2 77 0", "540 1 77 0"}) {
        SetBottomRows(kFullStack);
        Attack(wiInvert, 1);
        Tick(2);
        EXPECT_EQ(Arena.CellCount(), 0);
        EXPECT_FALSE(Frame.UpsideDown());
        EXPECT_THAT(TakeEffects(), ElementsAre(announcement));
    }
    SetBottomRows(kFullStack);
    Tick(10);
    EXPECT_THAT(Player.Events, ElementsAre(THandlerEvent{evPlayerLost}));
    EXPECT_EQ(Manager.Weapon(), nullptr);
    EXPECT_EQ(BottomRows(17), kFullStack);
}

TEST_F(ManagerTest, AFinishedWeaponIsFreedWhenGarbageEndsTheGame) {
    Manager.SetLives(1);
    SetBottomRows(Rows(17, "#........."));
    DropAt(ssRed, 5);
    Attack(wiGarbage, 2);
    Tick();
    EXPECT_EQ(Manager.LivesLeft(), 0);
    EXPECT_EQ(Manager.Weapon(), nullptr);
}

using FrameTest = TBoardTest;

TEST_F(FrameTest, OnlyARunningFrameStreamsAndOnlyItsTimersRun) {
    SetBottomRows({"o........."});
    Time.Advance(100);
    Press(evRotate);
    Press(evPause);
    EXPECT_EQ(Time.RunningTimers(), 0);
    Press(evMoveLeft);
    Press(evResume);
    Press(evDeactivate);
    const THandlerEvent tick{evStreamTick};
    // The left move pressed during the pause is absent from the stream, as are evPause, evResume
    // and evDeactivate themselves. It had no effect on the board either: the piece is still in
    // column 5.
    EXPECT_THAT(Pipe.Events, ElementsAre(THandlerEvent{evStart}, tick, tick, tick, tick,
                                         THandlerEvent{evArenaTick}, THandlerEvent{evRotate}));
    EXPECT_EQ(Time.RunningTimers(), 0);
    EXPECT_EQ(Piece().Cell().Col, 5);
    Press(evResume);
    EXPECT_EQ(WeaponState(), TWeaponState::Falling);
}

TEST(MirrorTest, MovesOnlyByThePeersTicks) {
    TTestBoard mirror({.Kind = TFrameKind::Mirror});
    mirror.Time.Advance(1000);
    EXPECT_EQ(mirror.Arena.Piece(), nullptr);
    mirror.Press(evMirrorTick);
    EXPECT_NE(mirror.Arena.Piece(), nullptr);
}

TEST_F(FrameTest, AGameAfterAResetIsTheSameGameAndOwesTheLastOneNothing) {
    const auto play = [&] {
        TScriptedPlayer player(Arena);
        for (int tick = 0; tick < 9000; ++tick) {
            Press(player.NextCommand().value_or(evNull));
            Tick();
        }
        return std::pair(BottomRows(kBoardRows), Scorer.Values(evRowsRemoved));
    };
    const auto first = play();
    EXPECT_THAT(std::set(first.second.begin(), first.second.end()), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Manager.LivesLost(), 0);

    Press(evDrop);
    Attack(wiTimeBomb);
    DropAt(ssRed, 5);
    Tick(4);
    // Cleared so that an event sent by Reset would show, and so that the second play() does not
    // collect its row counts behind those of the first game.
    Scorer.Events.clear();
    Frame.Reset();
    EXPECT_THAT(Scorer.Events, testing::IsEmpty());
    Start();
    EXPECT_EQ(play(), first);
}

class PanelTest : public TBoardTest {
protected:
    PanelTest() {
        Panel.SetPaintBox(&Box);
        Panel.PlaceOnForm({.LeftBoard{50, 110}}, false);
        Box.Repaint();
    }
    // Box is destroyed before the base class that holds Panel, so the panel must let go of it
    // here.
    ~PanelTest() override { Panel.SetPaintBox(nullptr); }

    bool ShowsACellAt(int x, int y) const {
        // The background index at a point is y * 240 + x cut to 8 bits: 8410, and so 218, at (10,
        // 35). Another value means that something is drawn there.
        return Box.IndexAt(x, y) != static_cast<uint8_t>(y * 240 + x);
    }

    TFakePaintBox Box;
};

TEST_F(PanelTest, PresentsOnlyWhatChangedAndMirrorsItWhenUpsideDown) {
    EXPECT_EQ(Box.Bounds(), platform::MakeBounds(50, 112, 240, 432));
    Deal(ssRed);
    Box.Presentations.clear();
    Press(evMoveLeft);
    Frame.SetUpsideDown(true);
    Press(evMoveLeft);
    using TShown = TFakePaintBox::TPresentation;
    // Cells are 24 pixels wide. The first move takes the piece from columns 3 to 6 to columns 2 to
    // 5, so x 24 to 144 changes. Upside down, y 24 to 48 becomes 432 - 48 = 384 to 408, while x is
    // not mirrored.
    EXPECT_THAT(Box.Presentations,
                ElementsAre(testing::Field(&TShown::To, platform::TRect{24, 24, 144, 48}),
                            testing::Field(&TShown::To, platform::TRect{0, 0, 240, 432}),
                            testing::Field(&TShown::To, platform::TRect{0, 384, 120, 408})));
    EXPECT_TRUE(ShowsACellAt(10, 395));
    EXPECT_FALSE(ShowsACellAt(10, 35));
}

TEST_F(PanelTest, FollowsTheFrameThatItShowsUntilThatIsFreed) {
    Frame.AddOverlay({Style.GetFrameImage("BigDecease", true), media::TDrawMode::Plain, {0, 100}});
    EXPECT_TRUE(ShowsACellAt(10, 110));
    {
        TWarFrame other(Player, 2, TFrameKind::Mirror, Context);
        tests::SetBottomRows(other.Arena(), {"#........."});
        other.SetUpsideDown(true);
        Panel.SetWarFrame(&other);
        EXPECT_FALSE(Frame.Visible());
        EXPECT_FALSE(ShowsACellAt(10, 110));
        EXPECT_TRUE(ShowsACellAt(10, 10));
    }
    // Freeing the shown frame must clear both the panel's pointer and its picture.
    EXPECT_EQ(Panel.WarFrame(), nullptr);
    EXPECT_FALSE(ShowsACellAt(10, 10));
}

TEST_F(PanelTest, AnOverlayRunsThroughItsFramesAndStartsOver) {
    TForeignObject overlay(Style.GetFrameImage("ACID", true), media::TDrawMode::Plain, {});
    for (int frame = 0; frame < 8; ++frame) {
        overlay.Advance();
    }
    EXPECT_EQ(overlay.CurrentFrame(), 2);
    Panel.AddForeignObject(overlay);
    EXPECT_EQ(Box.IndexAt(5, 5), Style.GetFrameImage("ACID", true).GetPixel(5, 5, 2));
}

}  // namespace
}  // namespace tests
