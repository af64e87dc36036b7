#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QEnterEvent>

#include "media/controls/flic_player.h"
#include "media/controls/switch_image.h"
#include "platform/files.h"
#include "tests/support/fake_platform.h"
#include "tests/support/flic_builder.h"
#include "tests/support/folders.h"
#include "tests/support/manual_time.h"

namespace media {
namespace {

QColor ColorAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

struct SwitchImageTest : testing::Test {
    SwitchImageTest() {
        Image.SetPicture(Picture(Qt::blue));
        Image.SetEnterPicture(Picture(Qt::green));
        Image.SetDisabledPicture(Picture(Qt::red));
    }

    static QPixmap Picture(const QColor& color) {
        QPixmap picture(4, 4);
        picture.fill(color);
        return picture;
    }

    QColor Shown() { return ColorAt(Image, 1, 1); }
    QColor ShownAfter(QEvent&& event) {
        QCoreApplication::sendEvent(&Image, &event);
        return Shown();
    }

    TSwitchImage Image;
};

TEST_F(SwitchImageTest, FollowsTheMouseInTheNormalStateOnly) {
    EXPECT_EQ(ShownAfter(QEnterEvent({}, {}, {})), Qt::green);
    EXPECT_EQ(ShownAfter(QEvent(QEvent::Leave)), Qt::blue);
    Image.SetState(TSwitchState::Still);
    EXPECT_EQ(ShownAfter(QEnterEvent({}, {}, {})), Qt::blue);
    Image.SetState(TSwitchState::Entered);
    EXPECT_EQ(ShownAfter(QEvent(QEvent::Leave)), Qt::green);
}

TEST_F(SwitchImageTest, EnablingRestoresTheStateFromBeforeItWasDisabled) {
    Image.SetState(TSwitchState::Entered);
    Image.setEnabled(false);
    Image.SetState(TSwitchState::Disabled);
    EXPECT_EQ(Shown(), Qt::red);
    Image.setEnabled(true);
    EXPECT_EQ(Image.SwitchState(), TSwitchState::Entered);
    EXPECT_EQ(Shown(), Qt::green);
}

struct FlicPlayerTest : testing::Test {
    FlicPlayerTest() {
        // Every frame makes entry 1 red and entry 2 green.
        for (auto& frame : File.Frames) {
            frame.push_back({TFlicChunkType::Color256, {1, 0, 1, 2, 255, 0, 0, 0, 255, 0}});
        }
        Player.OnFramePlayed = [this] { ++Frames; };
    }

    tests::TFlicFile File = tests::CountingFlic(3, true, true);
    tests::TManualTime Time;
    tests::TFakeDisplay Display;
    TFlicPlayer Player{TAnimContext(Time, Display)};
    int Frames = 0;
};

TEST_F(FlicPlayerTest, ShowsTheFirstFrameAtOnceAndPlaysOnEitherTimer) {
    Player.LoadFromBytes(File.Bytes());
    EXPECT_EQ(Player.size(), QSize(1, 3));
    EXPECT_EQ(ColorAt(Player, 0, 0), Qt::red);
    EXPECT_EQ(ColorAt(Player, 0, 1), Qt::black);
    Time.Advance(50);
    EXPECT_EQ(ColorAt(Player, 0, 1), Qt::green);

    for (const bool shared : {true, false}) {
        Player.SetShareTimer(shared);
        Player.SetFrameDelay(20);
        Frames = 0;
        Time.Advance(200);
        Player.Pause();
        EXPECT_EQ(Time.RunningTimers(), 0);
        Player.Play();
        Player.SetAutoDelay(true);
        Time.Advance(200);
        EXPECT_EQ(Frames, 10 + 4);
    }
}

TEST_F(FlicPlayerTest, WithoutLoopItFinishesOnceAndMayBeUnloadedThen) {
    int finished = 0;
    int counted = 0;
    Player.Loop = false;
    Player.OnFinished = [&] {
        ++finished;
        Player.Unload();
    };
    Player.OnFrameCountPlayed = [&] { counted += Frames; };
    Player.SetFramesToNotify(2);
    Player.LoadFromBytes(File.Bytes());
    Time.Advance(1000);
    EXPECT_EQ(std::tuple(finished, counted, Frames), std::tuple(1, 2, 4));
    EXPECT_TRUE(Player.Paused());
}

TEST_F(FlicPlayerTest, ASetOrTintedColourHoldsUntilTheNextAnimation) {
    Player.LoadFromBytes(File.Bytes());
    Player.SetPaletteEntry(1, Qt::blue);
    Player.TintColors(2, 1, Qt::green, Qt::yellow);
    Time.Advance(50);
    EXPECT_EQ(ColorAt(Player, 0, 0), Qt::blue);
    EXPECT_EQ(ColorAt(Player, 0, 1), Qt::yellow);
    Player.LoadFromBytes(File.Bytes());
    EXPECT_EQ(ColorAt(Player, 0, 0), Qt::red);
}

TEST_F(FlicPlayerTest, PlacesTheAnimationAtTheOriginCentredOrStretched) {
    Player.SetAutoSize(false);
    Player.LoadFromBytes(File.Bytes());
    EXPECT_EQ(Player.DestRect(), QRect(0, 0, 1, 3));
    Player.SetCenter(true);
    EXPECT_EQ(Player.DestRect(), QRect(29, 28, 1, 3));
    Player.SetStretch(true);
    EXPECT_EQ(ColorAt(Player, 59, 19), Qt::red);
}

TEST_F(FlicPlayerTest, OnlyASmallFileIsReadIntoMemory) {
    const tests::TTemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "a.flc";
    for (const int padding : {100'000, 600'000}) {
        File.PrefixSize = padding;
        platform::SaveFile(path, File.Bytes());
        Player.SetFilename(path);
        Time.Advance(500);
        EXPECT_EQ(Player.Filename(), path);
        EXPECT_EQ(Player.PlaysFromMemory(), padding < 0x80000);
    }
    EXPECT_THROW(Player.SetFilename(folder.Path() / "none.flc"), platform::EFileError);
}

TEST_F(FlicPlayerTest, ADamagedAnimationIsDropped) {
    int fatal = 0;
    Player.OnFatalException = [&] { ++fatal; };
    Player.LoadFromBytes(platform::AsBytes("no animation"));
    EXPECT_TRUE(Player.IsEmpty());

    platform::TBytes cut = File.Bytes();
    cut.resize(cut.size() - 60);
    Player.LoadFromBytes(cut);
    EXPECT_FALSE(Player.IsEmpty());
    Time.Advance(1000);
    EXPECT_TRUE(Player.IsEmpty());
    EXPECT_EQ(std::tuple(fatal, Time.RunningTimers()), std::tuple(1, 0));
}

}  // namespace
}  // namespace media
