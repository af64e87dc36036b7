/*
 * Follows scores from the table and its file format, through the ranking of a battle, to the
 * questions put to winners after a game. The table tests write a full table to bytes, damage or
 * cut them, and read them back. The fixture ends a two-player game with chosen scores and pumps
 * the messages, after which the fake shell holds the requests, the tables shown and the files
 * stored. Names are answered in the order of Shell.WinnerNames, so that list must be set before
 * the game is finished.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scores/battle_report.h"
#include "core/scores/score_table.h"
#include "tests/support/core/test_core.h"

namespace core {
namespace {

using TEntries = std::vector<TScoreEntry>;

// Runs from AAA with 1000 down to JJJ with 100, in steps of 100. The tests find entries by these
// names and scores.
TScoreTable FullTable() {
    TScoreTable table;
    for (int place = 0; place < TScoreTable::kPlaces; ++place) {
        table.Insert({std::string(3, static_cast<char>('A' + place)), 1000 - 100 * place});
    }
    return table;
}

TEST(ScoreTableTest, ANewScoreGoesAboveItsEqualAndPushesTheLastOut) {
    TScoreTable table = FullTable();
    EXPECT_FALSE(table.Qualifies(99));
    // An empty table has room, yet a score must be above zero to enter it.
    EXPECT_FALSE(TScoreTable().Qualifies(0));
    EXPECT_FALSE(TScoreTable().Qualifies(-5));

    table.Insert({"New", 1000});
    ASSERT_EQ(table.Entries().size(), 10U);
    EXPECT_EQ(table.Entries()[0].Name, "New");
    EXPECT_EQ(table.Entries()[1].Name, "AAA");
    // JJJ with 100 has been pushed out, so III with 200 is now last.
    EXPECT_EQ(table.Entries()[9].Score, 200);
}

TEST(ScoreTableTest, AnEditedFileLosesOnlyTheEditedEntries) {
    platform::TBytes file = WriteScoreFile(FullTable());
    // Each entry is checked by itself: CCC (800) has its name changed and FFF (500) its score, and
    // both are dropped while those after them still load. The false count of 200 neither stops the
    // reading nor adds entries.
    file[platform::AsText(file).find("CCC")] = 'X';
    ++file[platform::AsText(file).find("FFF") + 7];      // the score
    file[platform::AsText(file).find("AAA") - 8] = 200;  // the count

    TEntries expected = FullTable().Entries();
    std::erase_if(expected,
                  [](const auto& entry) { return entry.Score == 800 || entry.Score == 500; });
    EXPECT_EQ(ReadScoreFile(file).Entries(), expected);
}

TEST(ScoreTableTest, AFileCutShortKeepsTheEntriesBeforeTheCut) {
    const platform::TBytes file = WriteScoreFile(FullTable());
    const platform::TByteView cut =
        platform::TByteView(file).first(platform::AsText(file).find("CCC"));
    // The strict reader refuses a file that ends early. Salvaging returns the whole entries before
    // the cut, and an empty table where there is none.
    EXPECT_THROW(ReadScoreFile(cut), std::exception);
    EXPECT_EQ(SalvageScoreFile(cut).Entries(), (TEntries{{"AAA", 1000}, {"BBB", 900}}));
    EXPECT_TRUE(SalvageScoreFile(platform::AsBytes("no table")).Entries().empty());
}

TEST(BattleReportTest, RanksBySurvivalAndPaysByPlace) {
    TBattleReport report;
    EXPECT_EQ(report.GetLocalExtraMoney(), 0);
    // Players are added out of order on purpose. Quitter has the higher figure of 9000 but comes
    // last for having abandoned, and Tied stands above Me although both have 5000 and Me was added
    // first.
    report.AddPlayer({"Quitter", true, 9000, TFinalState::Abandoned});
    report.AddPlayer({"Me", false, 5000, TFinalState::Normal});
    report.AddPlayer({"Playing", true, kSurvived, TFinalState::StillPlaying});
    report.AddPlayer({"Tied", true, 5000, TFinalState::Normal});

    std::vector<std::string> shown;
    shown.reserve(report.Rows().size());
    for (int row = 0; row < 4; ++row) {
        // Name and money are joined, so one comparison covers order and pay. No money and zero
        // money both read as 0.
        shown.push_back(report.Rows()[row].Name +
                        std::to_string(report.ExtraMoney(row).value_or(0)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Playing0", "Tied150", "Me100", "Quitter0"}));
    EXPECT_EQ(report.GetLocalExtraMoney(), 100);
}

struct HighScoresTest : testing::Test, tests::TTestGame {
    void FinishHandToHand(int32_t left, int32_t right) {
        Start(gmHandToHand);
        Local(1).Scorer().Send({evSetScore, left});
        Local(2).Scorer().Send({evSetScore, right});
        Game().Send({evUserAbort});
        // The winners are asked while messages are processed, so the results can be checked only
        // after this.
        Time.ProcessMessages();
    }

    // Throws if no score file has been stored, which fails the test that expected one.
    TEntries Stored() { return ReadScoreFile(Shell.ScoreFiles.at("HScores.info")).Entries(); }
};

TEST_F(HighScoresTest, BothWinnersAreAskedBesideTheirBoardsTheBetterFirst) {
    // Three bytes that are no score file must not keep the new scores from being stored.
    Shell.ScoreFiles["HScores.info"] = {1, 2, 3};
    Shell.WinnerNames = {"Bert", "Anna"};
    FinishHandToHand(300, 500);

    ASSERT_EQ(Shell.WinnerRequests.size(), 2U);
    // The right player is Local(2) but has the better score, so the number in the caption is 1 and
    // the first answer, Bert, goes with the 500.
    EXPECT_EQ(Shell.WinnerRequests[0].Caption, "Text 81 Right Player 1 Text 82");
    EXPECT_EQ(Shell.WinnerRequests[0].Name, "");
    EXPECT_EQ(Shell.WinnerRequests[0].Corner, (platform::TPoint{464 + 240, 91}));
    EXPECT_EQ(Shell.WinnerRequests[1].Caption, "Text 81 Left Player 2 Text 82");
    EXPECT_EQ(Shell.WinnerRequests[1].Name, "Anna");
    EXPECT_EQ(Stored(), (TEntries{{"Bert", 500}, {"Anna", 300}}));
    ASSERT_EQ(Shell.ShownScores.size(), 1U);
    EXPECT_EQ(Shell.ShownScores[0].at(gmHandToHand).Entries(), Stored());
    EXPECT_TRUE(Shell.ShownScores[0].at(gmTraining).Entries().empty());
}

TEST_F(HighScoresTest, OfEqualScoresTheRightPlayerIsAskedFirst) {
    FinishHandToHand(300, 300);
    ASSERT_EQ(Shell.WinnerRequests.size(), 2U);
    EXPECT_TRUE(Shell.WinnerRequests[0].AlignRight);
    // No names were provided, so both questions count as cancelled and no table is shown.
    EXPECT_TRUE(Shell.ShownScores.empty()) << "both cancelled";
}

TEST_F(HighScoresTest, NobodyIsAskedWithoutPointsOrWithTrackingOff) {
    FinishHandToHand(0, -12);
    Settings().TrackHighScores = false;
    FinishHandToHand(900, 900);
    // Requests pile up over both games, so this one check covers them both.
    EXPECT_TRUE(Shell.WinnerRequests.empty());
}

TEST_F(HighScoresTest, ADamagedFileKeepsWhatCanBeReadAndIsSetAsideByTheNextScore) {
    TScoreTable table;
    table.Insert({"Alpha", 9000});
    table.Insert({"Beta", 5000});
    table.Insert({"Gamma", 1000});
    platform::TBytes damaged = WriteScoreFile(table);
    // The cut falls two letters into the name, so Gamma is lost while Alpha and Beta are still
    // whole.
    damaged.resize(platform::AsText(damaged).find("Gamma") + 2);
    Shell.ScoreFiles["HScores.info"] = damaged;
    Shell.WinnerNames = {"Anna"};
    FinishHandToHand(300, 0);

    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(Stored(), (TEntries{{"Alpha", 9000}, {"Beta", 5000}, {"Anna", 300}}));
    // The old bytes are kept unchanged under another name before the file is replaced.
    EXPECT_EQ(Shell.ScoreFiles.at("HScores.info.damaged"), damaged);
}

TEST_F(HighScoresTest, ATableThatCannotBeSavedIsKeptUntilItCan) {
    Shell.ScoreFilesWritable = false;
    Shell.WinnerNames = {"Anna"};
    FinishHandToHand(300, 0);
    EXPECT_EQ(Messages.Shown, std::vector<std::string>{"Could'nt save Score Table"});
    EXPECT_EQ(Shell.ShownScores.at(0).at(gmHandToHand).Entries().size(), 1U);

    Shell.ScoreFilesWritable = true;
    // Freeing the game tries the unsaved table again, now that files can be written.
    Core.FreeGame();
    EXPECT_EQ(Stored(), (TEntries{{"Anna", 300}}));
}

}  // namespace
}  // namespace core
