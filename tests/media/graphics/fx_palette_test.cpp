/*
 * Tests a palette whose colours are changed step by step by fades and cycles, and the mix table
 * derived from it. Most tests start from a ramp of greys, so the level found at an index tells
 * which entry moved there or how far it has faded. Tasks are queued first and take effect when the
 * palette is animated. Saved bytes serve as a measure of whether two palettes are equal.
 */
#include "media/graphics/fx_palette.h"

#include <gmock/gmock.h>

#include "platform/errors.h"
#include "tests/support/fake_platform.h"
#include "tests/support/palette_screen.h"
#include "tests/support/raised.h"

namespace media {
namespace {

using platform::EAssertionFailed;
using testing::ElementsAre;
using testing::StartsWith;

// Entry i is the grey of level i.
platform::TColorTable Greys() {
    platform::TColorTable colors;
    for (int level = 0; level < platform::kPaletteSize; ++level) {
        colors[level] = platform::ToQuad(platform::MakeColor(level, level, level));
    }
    return colors;
}

struct FxPaletteTest : testing::Test {
    void Animate(int steps) {
        for (int step = 0; step < steps; ++step) {
            Palette.Animate();
        }
    }

    // Reads the green channel of the logical entries, which stands for the whole colour as long as
    // the entries are grey.
    std::vector<int> Levels(int start, int count) const {
        std::vector<int> levels;
        for (int index = start; index < start + count; ++index) {
            levels.push_back(Palette.LogPalette().Entries[index].Green);
        }
        return levels;
    }

    platform::TBytes Saved(const TFxPalette& palette) const {
        platform::TByteWriter stream;
        palette.SaveToStream(stream);
        return stream.Take();
    }

    TFxPalette Palette{Greys()};
};

TEST_F(FxPaletteTest, FadesTakeExactlyTheirStepsAndDoNotSnapToTheTarget) {
    Palette.FadeOut(255, 1, 100);
    Animate(99);
    EXPECT_EQ(Palette.TaskCount(), 1U);
    Animate(1);
    EXPECT_EQ(Palette.TaskCount(), 0U);
    // Entry 255 has faded to 0, while its neighbour outside the range is untouched.
    EXPECT_THAT(Levels(254, 2), ElementsAre(254, 0));

    Palette.FadeIn(255, 1, 100);
    // The 100 surplus steps must change nothing. The rounded steps add up to just under 255, and
    // the end value stays 254 instead of being set to the target.
    Animate(200);
    EXPECT_THAT(Levels(255, 1), ElementsAre(254));

    Palette.Blackout();
    Palette.Restore();
    // Restoring, unlike fading in, brings back the exact colours.
    EXPECT_THAT(Levels(254, 2), ElementsAre(254, 255));
}

TEST_F(FxPaletteTest, CyclesTurnBothWaysAndReachTheScreenOnlyWhereReserved) {
    Palette.ReserveEntriesForAnimation(10, 4, true);
    Palette.Cycle(false, 10, 4, 1, 1);
    Palette.Cycle(true, 20, 4, 1, kEndlessSteps);
    // The first cycle stops after its single step. The endless one makes five, which for four
    // entries equals one turn to the other side.
    Animate(5);
    EXPECT_THAT(Levels(10, 4), ElementsAre(11, 12, 13, 10));
    EXPECT_THAT(Levels(20, 4), ElementsAre(23, 20, 21, 22));
    EXPECT_EQ(Palette.Handle()->Entries()[10].Green, 11);
    // Entry 20 was not reserved, so its change stays in the logical palette and the handle keeps
    // the old colour.
    EXPECT_EQ(Palette.Handle()->Entries()[20].Green, 20);
}

TEST_F(FxPaletteTest, ACycleRunsInsideOrBesideAFadeButNotAcrossItsEdge) {
    Palette.FadeOut(0, 64, 2);
    Palette.Cycle(false, 10, 3, 1, kEndlessSteps);
    Palette.Cycle(false, 64, 2, 1, kEndlessSteps);
    Animate(1);
    // After one of two steps the levels 10, 11 and 12 are halved to 5, 5 and 6, and turning them
    // by one place gives 5, 6, 5.
    EXPECT_THAT(Levels(10, 3), ElementsAre(5, 6, 5));
    EXPECT_THAT(Levels(64, 2), ElementsAre(65, 64));

    // Entries 60 to 69 lie on both sides of the fade's edge between 63 and 64. The conflict is
    // reported by the animation step, not when the cycle is added.
    Palette.Cycle(false, 60, 10, 1, 1);
    EXPECT_THAT(tests::Raised<EAssertionFailed>([&] { Animate(1); }),
                StartsWith("Entries are being cycled and converted"));
}

TEST_F(FxPaletteTest, ARangePastTheLastEntryChangesNothing) {
    const platform::TPaletteEntries entries{};
    const platform::TColorTable quads{};
    const std::pair<std::string, std::function<void()>> calls[]{
        {"ChangeLogEntries", [&] { Palette.ChangeLogEntries(250, 7, entries); }},
        {"ChangeRgbEntries", [&] { Palette.ChangeRgbEntries(250, 7, quads); }},
        {"AssignLogEntries", [&] { Palette.AssignLogEntries(-1, 7, entries); }},
        {"AssignRgbEntries", [&] { Palette.AssignRgbEntries(0, 257, quads); }},
        {"Convert", [&] { Palette.Convert(entries, 250, 7, 1); }},
        {"Cycle", [&] { Palette.Cycle(false, 250, 7, 1, 1); }},
        {"FadeIn", [&] { Palette.FadeIn(250, 7, 1); }},
        {"FadeOut", [&] { Palette.FadeOut(250, 7, 1); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_THAT(tests::Raised<EAssertionFailed>(call),
                    StartsWith("Count too big in PaletteFx.TFxPalette." + name + "!!"));
    }
    // The step would reveal a task that had been queued in spite of the refusal.
    Animate(1);
    EXPECT_EQ(Saved(Palette), Saved(TFxPalette(Greys())));
}

TEST_F(FxPaletteTest, TheMixTableTreatsIndexZeroAsBlack) {
    // With red in entry 0, the results must still be those of black: mixing 0 with 200 gives 100.
    for (const platform::TColor zero : {platform::clBlack, platform::clRed}) {
        Palette.AssignRgbEntries(0, 1, std::array{platform::ToQuad(zero)});
        Palette.CreateMixTable();
        const TMixTable& table = *Palette.MixTable();
        EXPECT_EQ(table[100 * 256 + 200], 150);
        EXPECT_EQ(table[200 * 256 + 100], 150);
        EXPECT_EQ(table[7 * 256 + 7], 7);
        EXPECT_EQ(table[200], 100);
        // Black mixed with black needs the nearest entry, which is 1, the darkest grey, once entry
        // 0 is red.
        EXPECT_EQ(table[0], zero == platform::clBlack ? 0 : 1);
    }
}

TEST_F(FxPaletteTest, OnlyAnOwnedMixTableIsSavedAndABorrowedOneOutlivesItsOwner) {
    Palette.CreateMixTable();
    const platform::TBytes bytes = Saved(Palette);
    // The table adds 65,536 bytes to the 1,029 that a palette takes without one.
    EXPECT_EQ(bytes.size(), 66'565U);

    TFxPalette borrower;
    {
        TFxPalette loaded;
        platform::TByteReader stream(bytes);
        loaded.LoadFromStream(stream);
        EXPECT_EQ(Saved(loaded), bytes);
        borrower.Assign(loaded);
    }
    EXPECT_EQ(Saved(borrower).size(), 1'029U);
    EXPECT_EQ(*borrower.MixTable(), *Palette.MixTable());
}

TEST_F(FxPaletteTest, AShortStreamLeavesTheColoursAndNoMixTable) {
    // The 2,000 bytes would be enough for the colours but not for a mix table, so the failure must
    // not leave the colours half replaced.
    platform::TBytes bytes(2000, 9);
    platform::TByteReader stream(bytes);
    EXPECT_THROW(Palette.LoadFromStream(stream), platform::EReadError);
    EXPECT_FALSE(Palette.MixTable());
    EXPECT_EQ(Palette.NearestIndex(0x505050), 0x50);
}

TEST_F(FxPaletteTest, IdentityTakesTheEntriesThatTheScreenKeeps) {
    Palette.ForceIdentity(tests::TFakeDisplay());
    // A display without a palette leaves the entries alone.
    EXPECT_THAT(Levels(0, 2), ElementsAre(0, 1));

    tests::TPaletteScreen screen;
    screen.StaticColors = false;
    Palette.ForceIdentity(screen);
    // Level 2 marks a colour taken from the screen. Without static colours entry 254 stays free,
    // while 255 is still taken.
    EXPECT_THAT(Levels(254, 2), ElementsAre(254, 2));

    Palette.ForceIdentity(tests::TPaletteScreen());
    Palette.Restore();
    // With static colours the screen keeps ten entries at each end, 0 to 9 and 246 to 255, and
    // restoring must not bring the greys back there.
    EXPECT_THAT(Levels(9, 2), ElementsAre(2, 10));
    EXPECT_THAT(Levels(245, 2), ElementsAre(245, 2));
}

}  // namespace
}  // namespace media
