/*
 * Drives the high score viewer, the dialog that asks a winner's name and the credits form as a
 * user would, with key presses and menu choices. Score files are planted in the profile folder
 * before the viewer opens. The credits run on a manual clock, so a long roll takes no real
 * waiting.
 */
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "core/scores/score_table.h"
#include "shell/credits/about_form.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/manual_time.h"

namespace shell {
namespace {

class ScoresTest : public tests::TMainWindowFixture {
protected:
    ScoresTest() { Open(); }

    tests::TManualTime Time;
    // Built before the constructor's body calls Open(), and after Time, which it is given.
    const TShellDialogContext Context{Program.Core.CurrentStyle(), *Program.Resources, Boxes, Time};
};

TEST_F(ScoresTest, EachTableIsShownOnItsOwnPage) {
    core::TScoreTable table;
    // The name looks like markup and must be shown letter by letter.
    table.Insert({"<b>Bo", 900});
    platform::SaveFile(Folder.Path() / "sscores.INFO", WriteScoreFile(table));
    platform::SaveFile(Folder.Path() / "TScores.info", platform::AsBytes("rubbish"));

    InDialogOf("&High Scores...", [](QDialog& viewer) {
        auto& pages = Control<QTabWidget>(viewer);
        EXPECT_EQ(pages.tabText(pages.currentIndex()), "Hand To Hand");
        // The unreadable file leaves only the top row; on the other page the one score follows in
        // row 1.
        EXPECT_EQ(Control<QTableWidget>(*pages.widget(0)).rowCount(), 1);
        auto& grid = Control<QTableWidget>(*pages.widget(1));
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.item(1, 0)->text() + grid.item(1, 1)->text(), "<b>Bo900");
    });
}

TEST_F(ScoresTest, TheWinnerIsAskedAtHisBoardAndMayDecline) {
    TScoreDialogs dialogs(Form(), Context);
    const core::TWinnerRequest request{.Name = "Anna", .Corner = {700, 90}, .AlignRight = true};
    // Has to be set up before the question is asked, because AskWinnerName returns only when the
    // dialog has been answered.
    InNextDialog([&](QDialog& winner) {
        EXPECT_EQ(winner.pos() + QPoint(winner.width(), 0), Form().ToScreen(request.Corner));
        QTest::keyClicks(&Control<QLineEdit>(winner), "Bartholomew the Great");
        QTest::keyClick(&Control<QLineEdit>(winner), Qt::Key_Return);
    });
    // The 21 typed characters are cut to 18.
    EXPECT_EQ(dialogs.AskWinnerName(request), "Bartholomew the Gr");

    InNextDialog([](QDialog& winner) { QTest::keyClick(&winner, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.AskWinnerName(request), "");
}

using CreditsTest = ScoresTest;

TEST_F(CreditsTest, TheSecretKeyRollsEveryNameLegiblyAndAPlainKeyCloses) {
    TAboutForm form(nullptr, Context);
    form.show();
    const QLabel& topic = Control<QLabel>(form, "Topic");
    const QLabel& name = Control<QLabel>(form, "PeopleName");
    const auto press = [&](Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_M, modifiers);
        QApplication::sendEvent(&form, &event);
    };
    press(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);

    QStringList credits;
    // Samples the labels at every step of 10, up to 40,000 in all. One credit stays visible over
    // many steps, hence the removal of duplicates afterwards.
    for (int tick = 0; tick < 4000; ++tick) {
        Time.Advance(10);
        if (name.isVisible()) {
            credits << topic.text() + name.text();
        }
    }
    credits.removeDuplicates();
    // Counts only whole pairs of a topic with its colon and a name made of letters and spaces.
    EXPECT_EQ(credits.filter(QRegularExpression("^[A-Za-z]+:[A-Za-z ]+$")).size(), 32);
    // Counted from zero, and value() gives an empty string when the list is too short, so the test
    // fails without crashing.
    EXPECT_EQ(credits.value(10), "Attacks:Ball");
    EXPECT_EQ(credits.value(28), "Stages:Mystic");
    EXPECT_FALSE(topic.isVisible() || name.isVisible());

    // M with Shift alone does nothing; only the plain key closes the form.
    press(Qt::ShiftModifier);
    EXPECT_TRUE(form.isVisible());
    press(Qt::NoModifier);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace shell
