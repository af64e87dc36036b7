/*
 * Runs a full battle on the real style libraries, once for each pair of style and window size, and
 * checks that the pictures, palettes and texts a game asks for are there and fit. The fixture
 * builds a game on the packed libraries. LoadEverything has to come first, since the checks of
 * cells and background look at what the running battle has loaded.
 */
#include <algorithm>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/players/remote_player.h"
#include "platform/resources/packed_library.h"
#include "tests/support/core/test_core.h"
#include "tests/support/folders.h"

namespace core {
namespace {

using platform::TSize;

TSize SizeOf(const media::TFrameImage& image) {
    return {image.Width(), image.Height()};
}

// Every style at both sizes, from the libraries that the game ships with.
struct BakedStyleTest : testing::TestWithParam<std::tuple<TStyleId, TWindowSize>> {
    // The order of these members matters: Program is built from Metrics and Libraries, and Style
    // refers into Program. In destruction the libraries go last, after the game that reads from
    // them.
    const TWindowMetrics& Metrics = WindowMetrics(std::get<TWindowSize>(GetParam()));
    platform::TPackedResourceFolder Libraries{tests::GameFolder()};
    tests::TTestGame Program{{.Style = std::get<TStyleId>(GetParam()),
                              .Screen = Metrics.Window,
                              .Libraries = &Libraries}};
    TCurrentStyle& Style = Program.Core.CurrentStyle();

    // The fullest battle: every weapon installed, five trackers, and the marks of death.
    void LoadEverything() {
        TGame& game = Program.Game();
        game.SetMode(gmNetworkBattle);
        while (game.PlayerCount() < TGame::kMaxPlayers) {
            game.AddPlayer(TFrameKind::Mirror, TPanelSide::Right);
        }
        Program.NewGame();
        // Sent after the new game has begun, so that the loss belongs to the running battle. The
        // ticks then let the game act on it.
        game.GetPlayer(2).Send({evPlayerLost});
        Program.Tick(10);
    }

    void CheckCells() {
        const TUnitList& units = Program.Core.Resources().UnitList;
        // Unit 0 is no picture of a cell, so it is left out of the count here and of the loop
        // below.
        EXPECT_EQ(units.Count() - 1, Style.Style().Facts().JoinedCells ? 152 : 16);
        int frames = 0;
        for (int index = 1; index < units.Count(); ++index) {
            const media::TFrameImage& image = units.GetUnit(index)->Image();
            EXPECT_EQ(SizeOf(image), (TSize{Metrics.CellSize, Metrics.CellSize})) << index;
            frames += image.FrameCount();
        }
        // Peers in different styles replay each other's boards, so these counts are rules.
        for (const char* name : {"Bomb", "BANG", "ACID", "ACIDUNIT", "ACIDBALL"}) {
            EXPECT_EQ(Style.GetFrameImage(name, true).FrameCount(), tests::FrameCountOf(name))
                << name;
            // Takes off the extra frames of the animated units, so that each counts as one. A
            // picture of 4 frames added 4 above and loses 3 here. Any surplus left at the end
            // means that some other cell has more than one frame.
            frames -= tests::FrameCountOf(name) - 1;
        }
        EXPECT_EQ(frames, units.Count() - 1) << "every other cell has one frame";
    }

    void CheckPictures() {
        const media::TSpeedBitmap& background = Program.Game().Background();
        EXPECT_EQ(platform::RectSize(background.ClientRect()), Metrics.Window);
        EXPECT_EQ(SizeOf(Style.GetFrameImage("SmallMirrorFrame", true)),
                  Style.GetLayout().Tracker.Size);
        EXPECT_LE(Style.GetFrameImage("BigDecease", true).Width(), Metrics.BoardSize().Width);
        // The small mark may be no more pixels wide than the board has columns.
        EXPECT_LE(Style.GetFrameImage("SmallDecease", true).Width(), kBoardColumns);

        const auto library = Libraries.Open(Style.Style().Facts().StyleModuleName);
        platform::TByteReader stream(library->Load(platform::TResourceKind::RcData, "MixTable"));
        media::TFxPalette palette;
        palette.LoadFromStream(stream);
        ASSERT_TRUE(palette.MixTable());
        // Mixing works on colour indexes, so the table is right only if its base colours match the
        // background's, entry by entry and in number. The two kinds of entry order their bytes
        // differently and are compared as colours.
        EXPECT_TRUE(std::ranges::equal(palette.BaseColors(), background.ColorTable(),
                                       [](platform::TPaletteEntry entry, platform::TRgbQuad quad) {
                                           return ToColor(ToQuad(entry)) == ToColor(quad);
                                       }))
            << "the mix table is for other colours than the background's";
    }

    void CheckTexts() {
        // The argument has to turn up in the result, which shows that the text has a place for it.
        EXPECT_NE(Style.FormatString(7, {"2"}).find('2'), std::string::npos);
        // 81 and 82 are the texts around the player in the caption that asks a winner for a name.
        for (const int id : {17, 18, 19, 20, 50, 81, 82}) {
            EXPECT_NE(Style.LoadString(id), "") << id;
        }
        for (const TWeaponClass* weapon : WeaponClasses()) {
            for (const TWeaponEvent event : {TWeaponEvent::Sent, TWeaponEvent::Received}) {
                // Classes that are no weapons pass without being asked for a text.
                EXPECT_TRUE(!weapon->IsWeapon() || !weapon->EventText(event, Style).empty())
                    << weapon->WeaponInfo.Name;
            }
        }
    }
};

TEST_P(BakedStyleTest, HoldsEverythingThatAGameAsksFor) {
    LoadEverything();
    CheckCells();
    CheckPictures();
    CheckTexts();
}

INSTANTIATE_TEST_SUITE_P(Styles, BakedStyleTest,
                         testing::Combine(testing::ValuesIn(kStyleIds),
                                          testing::ValuesIn(kWindowSizes)),
                         [](const auto& test) {
                             // The name of each case joins the style's name and the suffix of the
                             // resolution. Test names must be unique and hold only letters, digits
                             // and underscores.
                             return std::string(StyleFacts(std::get<0>(test.param)).Name)
                                 .append(WindowMetrics(std::get<1>(test.param)).ResolutionSuffix);
                         });

}  // namespace
}  // namespace core
