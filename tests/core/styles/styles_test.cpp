#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/weapons/weapon_config.h"
#include "tests/support/core/test_core.h"
#include "tests/support/raised.h"

namespace core {
namespace {

using platform::TPoint;
using tests::TTestGame;

constexpr int kDispatcherTick = 55;  // milliseconds

// The origin is half of what the window leaves over. At 1024x768 an 800x600 window gives (1024 -
// 800) / 2 = 112 and (768 - 600) / 2 = 84. At 1024x576 the height rules that window out, so
// 640x480 is centred at 192, 48. A screen of exactly the window's size counts as full screen, with
// a zero origin.
TEST(DisplayMetricsTest, ChoosesTheLargestWindowThatFitsAndCentresIt) {
    struct TCase {
        platform::TSize Screen;
        int CellSize;
        bool FullScreen;
        TPoint Origin;
    };
    for (const TCase test :
         {TCase{{1024, 768}, 24, false, {112, 84}}, TCase{{800, 600}, 24, true, {}},
          TCase{{640, 480}, 19, true, {}}, TCase{{1024, 576}, 19, false, {192, 48}}}) {
        const TDisplayMetrics metrics(test.Screen);
        EXPECT_EQ(metrics.CellSize, test.CellSize);
        EXPECT_EQ(metrics.FullScreen, test.FullScreen);
        EXPECT_EQ(metrics.WindowOrigin, test.Origin);
    }
}

struct StyleTest : testing::Test, TTestGame {
    TCurrentStyle& Style() { return Core.CurrentStyle(); }
    const TSideLayout& Side(size_t side) { return Style().GetLayout().Sides[side]; }
    std::string Text(const TLabelInfo& place) { return Shell.LabelAt(place).Text; }

    // The selection comes first, so that the new stylist finds the new style in place.
    void ChangeTo(TStyleId style) {
        Style().SelectStyle(style);
        Game().RecreateStylist();
    }

    // Builds a second, short-lived TCurrentStyle on the fixture's own fakes, so what a test sets
    // in Libraries or Display beforehand decides the result. 0 means that the constructor did not
    // throw.
    int StartUpExitCode() {
        try {
            const TCurrentStyle style(Libraries, Display, Messages, Sounds);
            return 0;
        } catch (const EStartUpFailed& failure) {
            // The user must have been shown the same text that the exception carries.
            EXPECT_EQ(Messages.Shown.back(), failure.what());
            return failure.ExitCode;
        }
    }

    // The dispatcher ticks for which the label goes on showing its text.
    int TicksShown(const TLabelInfo& place) {
        const std::string text = Text(place);
        int ticks = 0;
        // The result is the number of the tick that changed the text, and the clock stays advanced
        // by that much. The limit of 100 ends the loop for a text that never changes.
        for (; Text(place) == text && ticks < 100; ++ticks) {
            Time.Advance(kDispatcherTick);
        }
        return ticks;
    }

    void AwaitText(const TLabelInfo& place) {
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller's
        // next expectations still run.
        ASSERT_TRUE(Time.ProcessMessagesUntil([&] { return !Text(place).empty(); }, 5000));
    }
};

TEST_F(StyleTest, StartUpNeedsColoursAndTheMainLibraryButNoSound) {
    Libraries.Missing = {"mgravoksnd.dll"};
    EXPECT_EQ(StartUpExitCode(), 0);
    EXPECT_FALSE(Sounds.Enabled());
    Libraries.Missing = {"mgravok.dll"};
    EXPECT_EQ(StartUpExitCode(), 2);
    // mgravok.dll is still missing here, so exit code 1 instead of 2 also shows that the colour
    // depth is checked before the main library.
    Display.Depth = 4;
    EXPECT_EQ(StartUpExitCode(), 1);
}

TEST_F(StyleTest, AMissingOrDamagedStyleIsReportedAndTheGameGoesOnInAnother) {
    // Either the whole library or a single image in it may be missing; the error text is the same
    // and names the library.
    for (const char* missing : {"mystic.dll", "mystic800back", "mystic800rbullhead"}) {
        Libraries.Missing = {missing};
        EXPECT_EQ(tests::Raised<ELoadStyleError>([&] { Style().SelectStyle(TStyleId::Mystic); }),
                  "Text 50 MYSTIC.DLL Mystic");
        EXPECT_FALSE(Style().Selected());
        // No style is selected at this point, and updating the labels has to cope with that.
        Game().UpdateLabels();
        ChangeTo(TStyleId::Classic);
        Start(gmTraining);
    }
    // A missing style library makes the style unavailable, whereas a missing sound library still
    // lets the style be selected, without sound.
    Libraries.Missing = {"mystic.dll", "digitalsnd.dll"};
    EXPECT_FALSE(Style().IsAvailable(TStyleId::Mystic));
    ChangeTo(TStyleId::Digital);
    EXPECT_FALSE(Sounds.Enabled());
}

TEST_F(StyleTest, AChangeOfStyleInPlayRedressesTheWindow) {
    Start(gmHandToHand);
    Tick(100);
    ChangeTo(TStyleId::Mystic);
    NewGame();
    EXPECT_EQ(Shell.FontName, "Times New Roman");
    EXPECT_EQ(Shell.Labels.size(), 6U);
    const tests::TFakePaintBox& right = *Shell.PaintBoxes.Boxes[1];
    EXPECT_EQ(right.Bounds(), platform::MakeBounds(522, 110, 240, 432));
    // The box starts at 522, 110 in the window, so its point 5, 400 lies over background point
    // 527, 510, and 120, 5 over 642, 115. The first must show the bare background, the second
    // something drawn on it.
    EXPECT_EQ(right.IndexAt(5, 400), *Game().Background().PixelAddr(527, 510));
    EXPECT_NE(right.IndexAt(120, 5), *Game().Background().PixelAddr(642, 115)) << "the bull head";
    EXPECT_FALSE(right.CursorVisible);
}

TEST_F(StyleTest, TheValuesFollowScoreAndLives) {
    Start(gmTraining);
    EXPECT_EQ(Text(Side(0).Value), "0/1");
    EXPECT_EQ(Text(Side(1).Value), "0/0");
    Start(gmHandToHand);
    // Players count from 1 and sides from 0, so the score of Local(2) appears on Side(1).
    Local(2).Scorer().Send({evAddScore, 1200});
    Time.Advance(5 * kDispatcherTick);
    EXPECT_EQ(Text(Side(0).Value), "0/3");
    EXPECT_EQ(Text(Side(1).Value), "1200/3");
}

TEST_F(StyleTest, ATickerShowsItsOwnPlayersMessagesInTurnAndOnlyTheLatestOfAKind) {
    Start(gmHandToHand);
    Game().PostEvent(media::dmWeaponReceived, wiWind, Local(2).Number());
    Game().PostEvent(media::dmLifeLost, 2, Local(2).Number());
    // Replaces the waiting message of the same kind: the ticker later shows the 1 and never the 2.
    Game().PostEvent(media::dmLifeLost, 1, Local(2).Number());
    const TLabelInfo& ticker = Side(1).Ticker;

    AwaitText(ticker);
    EXPECT_EQ(Text(ticker), GetWeaponClass(wiWind)->EventText(TWeaponEvent::Received, Style()));
    EXPECT_EQ(Shell.LabelAt(ticker).Info.Colour, kWhiteText);
    EXPECT_EQ(Text(Side(0).Ticker), "");
    EXPECT_EQ(TicksShown(ticker), 8 + 10);
    AwaitText(ticker);
    EXPECT_EQ(Text(ticker), "Text 7 1");
    EXPECT_EQ(Shell.LabelAt(ticker).Info.Colour, kLimeText);
    // Stopping the game clears a message that is still on show.
    Game().Stop();
    EXPECT_EQ(Text(ticker), "");
}

TEST_F(StyleTest, EatMeTellsOfTheGameItself) {
    ChangeTo(TStyleId::EatMe);
    Start(gmTraining);
    Game().Pause();
    // StyleTicker is optional in a layout; it can be dereferenced here because EatMe, which has
    // one, was selected above.
    const TLabelInfo& ticker = *Style().GetLayout().StyleTicker;
    for (const char* text : {"Text 17", "Text 18"}) {
        AwaitText(ticker);
        EXPECT_EQ(Text(ticker), text);
        // The ticker goes on running although the game is paused.
        EXPECT_EQ(TicksShown(ticker), 7);
    }
}

TEST_F(StyleTest, EachStyleBuildsItsBlocksAndSoundsFromItsOwnNames) {
    struct TCase {
        TStyleId Style;
        int Units;
        const char* TurnedGreen;
        const char* TurnedCross;
        int BombSound;
        const char* Music;
    };
    TBoardResources& resources = Core.Resources();
    for (const TCase test :
         {TCase{TStyleId::Mystic, 144, "GREEN2C", "Cross2K", 2, "MysticBackSound"},
          TCase{TStyleId::EatMe, 144, "GREEN2C", "N2J", 6, ""},
          TCase{TStyleId::Digital, 8, "GREEN", "Cross", 6, "DigitalBackSound"}}) {
        ChangeTo(test.Style);
        resources.ResourceManager.Load(wiDefault);
        resources.ResourceManager.Load(wiCross);
        // 144 units make four for each of the 36 blocks, while Digital's 8 units mean that its
        // blocks share them.
        EXPECT_EQ(resources.UnitList.Count() - 1, test.Units);
        EXPECT_EQ(resources.BlockList.Count(), 28 + 8);
        const TUnit& green = resources.BlockList.Find("GreenC").GetUnit(2);
        // Addresses are compared, not pixels: the unit must use the very image that the style
        // hands out for that name. Digital has the same name for the turned block, the other two
        // styles a separate one.
        EXPECT_EQ(&green.Image(), &Style().GetFrameImage(test.TurnedGreen, true));
        EXPECT_EQ(green.Colour(), StyleFacts(test.Style).UnitColours[3]);
        EXPECT_EQ(&resources.BlockList.Find("CrossK").GetUnit(2).Image(),
                  &Style().GetFrameImage(test.TurnedCross, true));
        // Exactly one of the two sound numbers has a name in each of these styles.
        for (const int number : {2, 6}) {
            EXPECT_EQ(resources.ResourceManager.GetSoundInfo(wiTimeBomb, number).Name.empty(),
                      number != test.BombSound);
        }
        EXPECT_EQ(Style().GetSoundInfo(kBackgroundSoundNumber).Name, test.Music);
    }
}

}  // namespace
}  // namespace core
