#include <random>

#include <gmock/gmock.h>

#include "media/animation/color_spaces.h"
#include "media/animation/fli_player.h"
#include "media/animation/shared_timer.h"
#include "tests/support/flic_builder.h"
#include "tests/support/manual_time.h"
#include "tests/support/pictures.h"
#include "tests/support/raised.h"

namespace media {
namespace {

using enum TFlicChunkType;
using testing::ElementsAre;
using tests::CountingFlic;
using tests::TFlicChunk;
using tests::TPictureRows;

void Load(TFliPlayer& player, const platform::TBytes& file) {
    player.LoadFromStream(OpenMemoryStream(file));
    player.SetTarget(0, 0, nullptr);
}

// Paints a frame of 5 x 2 inside a border of 8s.
TPictureRows Painted(const std::vector<TFlicChunk>& chunks) {
    TFliPlayer player;
    Load(player,
         tests::TFlicFile{.Header = {.Frames = 1, .Width = 5, .Height = 2}, .Frames = {chunks}}
             .Bytes());
    const TDibSection target = DibSectionCreate(7, -3, 8);
    std::ranges::fill(target->Pixels, 8);
    player.SetTarget(1, 0, target);
    player.PlayFrame();
    return tests::ReadPicture(DibPixels(*target));
}

// The pictures of a counting animation, with a bar wherever it loops.
std::string Played(TFliPlayer& player, int frames) {
    std::string story;
    bool looped = false;
    player.OnLoop = [&] { looped = true; };
    for (int frame = 0; frame < frames; ++frame) {
        player.PlayFrame();
        for (const std::string& row : tests::ReadPicture(DibPixels(*player.TargetDib()))) {
            story += row;
        }
        story += std::exchange(looped, false) ? "|" : " ";
    }
    player.OnLoop = nullptr;
    return story;
}

TEST(FlicDecoding, PaintsEveryKindOfImageChunkAndNothingOutsideTheFrame) {
    const std::tuple<const char*, TFlicChunk, const char*, const char*> cases[]{
        {"black", {Black, {}}, ".....", "....."},
        {"copy", {Copy, {1, 2, 3, 4, 5, 5, 4, 3, 2, 1}}, "12345", "54321"},
        {"runs", {ByteRun, {0, 3, 7, 0xFE, 1, 9, 0, 5, 2}}, "77719", "22222"},
        {"byte delta", {DeltaFli, {1, 0, 1, 0, 2, 1, 1, 3, 1, 0xFE, 4}}, "88888", "83844"},
        {"word delta",
         {DeltaFlc, {1, 0, 0xFF, 0xFF, 5, 0x80, 1, 0, 0, 0xFE, 1, 2}},
         "88888",
         "12125"},
        {"word copy", {DeltaFlc, {1, 0, 1, 0, 2, 1, 1, 2}}, "88128", "88888"},
        {"run past the row", {ByteRun, {0, 127, 1, 0, 127, 2}}, "11111", "22222"},
        {"skip past the row", {DeltaFli, {0, 0, 1, 0, 1, 255, 1, 3}}, "88888", "88888"},
        {"row below the frame", {DeltaFli, {2, 0, 1, 0, 1, 0, 1, 3}}, "88888", "88888"},
        {"row above the frame", {DeltaFlc, {1, 0, 1, 0x40, 1, 0, 0, 1, 1, 2}}, "88888", "88888"},
        {"runs of nothing", {ByteRun, {0, 0, 1, 0, 1}}, "88888", "88888"},
        {"data ends early", {Copy, {1, 2, 3, 4, 5, 6}}, "12345", "88888"},
    };
    for (const auto& [name, chunk, upper, lower] : cases) {
        const auto bordered = [](const std::string& row) { return "8" + row + "8"; };
        EXPECT_THAT(Painted({{Color256, {0, 0}}, chunk}),
                    ElementsAre(bordered(upper), bordered(lower), "8888888"))
            << name;
    }
}

TEST(FlicDecoding, ColourPacketsSkipScaleAndStopAtTheLastEntry) {
    std::vector<std::pair<int, int>> reds;
    const platform::TBytes data{2, 0, 3, 1, 10, 0, 0, 251, 2, 20, 0, 0, 30, 0, 0};
    DecodeColors(Color64, data,
                 [&](int index, auto color) { reds.emplace_back(index, color.Red); });
    EXPECT_THAT(reds, ElementsAre(std::pair(3, 40), std::pair(255, 80)));
}

TEST(FlicDecoding, LoopsWithOrWithoutARingFrameFromAStreamOrFromMemory) {
    const std::tuple<bool, bool, const char*> cases[]{
        {true, true, "1.. 12. 123 1..|12. 123 1..|"},
        {true, false, "1.. 12. 123 1..|1.. 12. 123 "},
        {false, false, "1.. 12. 123|1.. 12. 123|1.. "},
        {false, true, "1.. 12. 123|1.. 12. 123|1.. "},
    };
    for (const auto& [ringFrame, ringFlag, expected] : cases) {
        for (const bool inMemory : {false, true}) {
            tests::TFlicFile file = CountingFlic(3, ringFrame, ringFlag);
            file.PrefixSize = inMemory ? 20 : 0;
            TFliPlayer player;
            Load(player, file.Bytes());
            if (inMemory) {
                player.Frames().LoadIntoMemory();
            }
            EXPECT_EQ(Played(player, 7), expected);
        }
    }
}

TEST(FlicDecoding, SeekingAndRangesAlwaysBuildOnTheRightPicture) {
    TFliPlayer player;
    Load(player, CountingFlic(4, true, true).Bytes());
    player.SeekFrame(4);
    EXPECT_EQ(Played(player, 1), "1234 ");
    player.SeekFrame(2);
    EXPECT_EQ(Played(player, 1), "12.. ");
    player.SetRange(2, 2);
    EXPECT_EQ(Played(player, 2), "1...|12.. ");

    player.SetRange(99, 0);
    player.SeekFrame(99);
    EXPECT_EQ(player.CurrentFrame(), 5);
    EXPECT_EQ(Played(player, 1), "1234|");
}

TEST(FlicDecoding, SpeedIsInSeventiethsInAnFliFile) {
    tests::TFlicFile file = CountingFlic(1, true, false);
    file.Header.Magic = TFlicMagic::Fli;
    file.Header.Speed = 5;
    TFliPlayer player;
    Load(player, file.Bytes());
    EXPECT_EQ(player.GetFrameDelay(), 71);
}

TEST(FlicDecoding, TellsWhatIsWrongWithADamagedFile) {
    const auto fault = [](size_t offset, uint8_t value) {
        platform::TBytes file = CountingFlic(2, true, true).Bytes();
        file.at(offset) = value;
        return tests::Raised<platform::EError>([&] {
            TFliPlayer player;
            Load(player, file);
            Played(player, 5);
        });
    };
    EXPECT_EQ(fault(3, 0x7F), "nothing raised");  // claims more bytes than there are
    EXPECT_EQ(fault(4, 0), "Tried to load a corrupt or invalid .FLC file!!");
    EXPECT_EQ(fault(6, 9), "Stream read error");  // claims more frames
    EXPECT_EQ(fault(kFlicHeaderSize, 0), "Stream read error");
    EXPECT_EQ(fault(kFlicHeaderSize + 3, 0xFF), "Stream read error");
    EXPECT_EQ(fault(kFlicHeaderSize + 4, 1),
              "Corrupted FLI/FLC frame found while playing back, file is damaged");
}

// The sanitizers are the judge here.
TEST(FlicDecoding, RandomChunksHarmNothing) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        TFlicChunk chunk{std::array{DeltaFlc, DeltaFli, ByteRun, Copy}[round % 4],
                         platform::TBytes(random() % 40)};
        std::ranges::generate(chunk.Data,
                              [&] { return random() % 3 == 0 ? random() : random() % 2; });
        const TPictureRows rows = Painted({chunk});
        ASSERT_EQ(rows[2] + rows[0][0] + rows[0][6] + rows[1][0] + rows[1][6], "88888888888");
    }
}

TEST(ColorSpaces, ConvertsBothWays) {
    EXPECT_EQ(RGBtoHLS({.Red = 255}), (THls{0, 120, 240}));
    EXPECT_EQ(RGBtoHLS({.Blue = 64, .Red = 255}).Hue, 230);
    EXPECT_EQ(RGBtoHLS({128, 128, 128}), (THls{160, 120, 0}));
    for (const platform::TColor color : {0x2060C0U, 0xF0A080U, 0x10E040U, 0x808080U}) {
        const platform::TRgbQuad before = platform::ToQuad(color);
        const platform::TRgbQuad after = platform::ToQuad(HLStoRGB(RGBtoHLS(before)));
        EXPECT_NEAR(after.Red, before.Red, 3);
        EXPECT_NEAR(after.Green, before.Green, 3);
        EXPECT_NEAR(after.Blue, before.Blue, 3);
    }
}

TEST(ColorSpaces, TintingKeepsTheShadingEvenAgainstBlack) {
    using platform::TRgbQuad;
    std::array palette{TRgbQuad{9, 9, 9}, TRgbQuad{64, 64, 64}, TRgbQuad{128, 128, 128}};
    TintPalette(1, 2, palette, 0x808080, platform::clRed);
    EXPECT_THAT(palette,
                ElementsAre(TRgbQuad{9, 9, 9}, TRgbQuad{.Red = 128}, TRgbQuad{.Red = 255}));
    TintPalette(0, 1, palette, platform::clBlack, platform::clRed);
    EXPECT_EQ(ToColor(palette[0]), platform::clWhite);
}

struct SharedTimerTest : testing::Test {
    struct TCounter {
        int Interval;
        bool Active = true;
        int Ticks = 0;

        TTimerClient Client() {
            return {[this] { return Active; }, &Interval, [this] { ++Ticks; }};
        }
    };

    tests::TManualTime Time;
    TSharedTimer Timer{Time, 10};
};

TEST_F(SharedTimerTest, CallsEachActiveClientAtItsOwnPace) {
    TCounter tiny{3, false};
    TCounter quick{48};
    TCounter slow{120};
    TCounter late{200, false};
    for (TCounter* counter : {&tiny, &quick, &slow, &late}) {
        Timer.Add(counter->Client());
    }
    Time.Advance(600);
    EXPECT_EQ(std::tuple(quick.Ticks, slow.Ticks, late.Ticks), std::tuple(12, 5, 0));

    late.Active = true;
    quick.Active = slow.Active = false;
    Timer.Recalc(false);
    Time.Advance(600);
    EXPECT_EQ(std::tuple(quick.Ticks, late.Ticks), std::tuple(12, 3));

    late.Active = false;
    Timer.Recalc(false);
    EXPECT_EQ(Time.RunningTimers(), 0);
}

TEST_F(SharedTimerTest, AClientDeletedDuringATickIsNotCalled) {
    TCounter first{50};
    TCounter second{50};
    TTimerClient remover = first.Client();
    remover.OnTick = [&] { Timer.Delete(second.Client()); };
    Timer.Add(remover);
    Timer.Add(second.Client());
    Time.Advance(50);
    EXPECT_EQ(second.Ticks, 0);
    EXPECT_THROW(Timer.Delete(second.Client()), platform::EAssertionFailed);
}

}  // namespace
}  // namespace media
