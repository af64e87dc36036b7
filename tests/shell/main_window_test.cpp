/*
 * Works the main window with keys and menu items and checks the game state, the settings and the
 * messages that follow. Where the start itself is tested, the profile or the style libraries are
 * changed before Open; otherwise the test acts on the running window. Press and release are sent
 * apart where it matters which of them takes effect.
 */
#include "tests/shell/main_window_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using core::TStyleId;
using testing::ElementsAre;
using testing::HasSubstr;

class MainWindowTest : public tests::TMainWindowFixture {
protected:
    void Damage(const std::string& library) {
        // The link has to go first: writing through it would overwrite the real library in the
        // game folder.
        fs::remove(Folder.Path() / library);
        platform::SaveFile(Folder.Path() / library, platform::AsBytes("rubbish"));
    }

    void ChooseOnF2(const QString& mode, bool asDefault) {
        // Set up before the key is sent, since F2 opens the chooser and the answer runs while it
        // is up.
        InNextDialog([&](QDialog& chooser) {
            // Nothing is chosen at first, so there is nothing to confirm until a mode has been
            // clicked.
            EXPECT_FALSE(Button(chooser, "OK").isEnabled());
            Button(chooser, mode).click();
            Button(chooser, "Set as default").setChecked(asDefault);
            Button(chooser, "OK").click();
        });
        Tap(Qt::Key_F2);
        // The window must be active again before a test sends it the next key.
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    // The box counts as shown only while it has the focus; with no focus widget the cast gives
    // null, hence false.
    bool PauseBoxShown() { return dynamic_cast<TPauseForm*>(QApplication::focusWidget()); }
};

TEST_F(MainWindowTest, TheF2ThatStartsAGameDoesNotStartASecondOnItsRelease) {
    // With a default mode F2 starts the game at once instead of opening the chooser.
    Settings().DefaultMode = core::gmSelfAttack;
    Open();
    EXPECT_TRUE(Item("New Self Attack Game").isVisible());
    Press(Qt::Key_F2);
    EXPECT_EQ(Game().State(), core::gsPlaying);
    EXPECT_TRUE(Form().OnPlayScreen());

    // A new game would undo the pause.
    Game().Pause();
    Release(Qt::Key_F2);
    EXPECT_EQ(Game().State(), core::gsPaused);
    // A complete new tap does take effect, so it was just the release of the starting key that was
    // ignored.
    Tap(Qt::Key_F2);
    EXPECT_EQ(Game().State(), core::gsPlaying);
}

TEST_F(MainWindowTest, EachKeyThatClosesThePauseBoxActsOnItsRelease) {
    Settings().TrackHighScores = false;
    Open();
    Item("&Training Game").trigger();
    // Each round pauses with F3 and closes the box with the key under test. Escape has to come
    // last, because it ends the game that the other rounds need.
    for (const auto& [key, state] :
         std::vector<std::pair<Qt::Key, core::TGameState>>{{Qt::Key_F3, core::gsPlaying},
                                                           {Qt::Key_F2, core::gsPlaying},
                                                           {Qt::Key_Escape, core::gsOver}}) {
        Tap(Qt::Key_F3);
        EXPECT_TRUE(PauseBoxShown());
        EXPECT_EQ(Caption(), "Gravok Fracas - Anna [Paused]");
        Press(key);
        EXPECT_FALSE(PauseBoxShown());
        // The press closes the box but the game stays paused; resuming or ending waits for the
        // release.
        EXPECT_EQ(Game().State(), core::gsPaused);
        Release(key);
        EXPECT_EQ(Game().State(), state);
        EXPECT_EQ(Caption(), "Gravok Fracas - Anna");
    }
    EXPECT_FALSE(Form().OnPlayScreen());
}

TEST_F(MainWindowTest, TheChooserSetsTheDefaultOnlyWhenAsked) {
    Settings().TrackHighScores = false;
    Open();
    ChooseOnF2("Self Attack", false);
    EXPECT_EQ(Game().Mode(), core::gmSelfAttack);
    EXPECT_TRUE(Form().OnPlayScreen());
    EXPECT_EQ(Settings().DefaultMode, core::gmEmpty);

    // Leaves the game, so that the next F2 opens the chooser again; no default was set, so it
    // still has to ask.
    Tap(Qt::Key_Escape);
    ChooseOnF2("Hand To Hand", true);
    EXPECT_EQ(Game().Mode(), core::gmHandToHand);
    EXPECT_EQ(Settings().DefaultMode, core::gmHandToHand);
    EXPECT_TRUE(Item("New HandToHand Game").isVisible());
}

TEST_F(MainWindowTest, TheMenusShowTheProfileAndChangeIt) {
    Settings().Skill = core::TSkill::Expert;
    // The odd spelling shows that style names are matched regardless of case.
    Settings().StyleName = "dIGITAL";
    Settings().EnableDefenses = false;
    Open();
    EXPECT_TRUE(Item("&Expert").isChecked());
    EXPECT_EQ(Game().Skill(), core::TSkill::Expert);
    EXPECT_TRUE(Item("&Digital").isChecked());
    EXPECT_FALSE(Item("M&usic").isEnabled() || Item("M&usic").isChecked()) << "without sound";

    for (const char* caption : {"&Rookie", "&Classic", "Enable Defenses", "Track &High Scores"}) {
        Item(caption).trigger();
    }
    EXPECT_EQ(Game().Skill(), core::TSkill::Rookie);
    EXPECT_EQ(Style(), TStyleId::Classic);
    // Compares the whole structure, so fields not named here must have their defaults. That covers
    // the defenses, switched off above and back on through the menu. The player is taken over as
    // it is.
    EXPECT_EQ(Settings(), (core::TGeneralConfigInfo{.StyleName = "Classic",
                                                    .Skill = core::TSkill::Rookie,
                                                    .TrackHighScores = false,
                                                    .Player = Settings().Player}));
}

TEST_F(MainWindowTest, AStyleThatFailsToLoadLeavesThePreviousOne) {
    Settings().StyleName = "Digital";
    Damage("CLASSIC.DLL");
    Open();
    Item("&Classic").trigger();
    EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("CLASSIC.DLL is corrupted")));
    // Style, check mark and setting must agree on the old style after the failure.
    EXPECT_EQ(Style(), TStyleId::Digital);
    EXPECT_TRUE(Item("&Digital").isChecked());
    EXPECT_EQ(Settings().StyleName, "Digital");

    // The old style must also still be usable, not merely be named as current.
    Item("&Training Game").trigger();
    EXPECT_EQ(Game().State(), core::gsPlaying);
}

TEST_F(MainWindowTest, AtTheStartTheFirstStyleThatLoadsStandsIn) {
    Settings().StyleName = "Digital";
    Damage("Digital.DLL");
    // A missing library differs from a damaged one: it gives no message, and its menu item is
    // disabled.
    fs::remove(Folder.Path() / "MYSTIC.DLL");
    Open();
    EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("Digital.DLL is corrupted")));
    EXPECT_EQ(Style(), TStyleId::EatMe);
    // The setting follows the style that was loaded, so the profile no longer names the damaged
    // one.
    EXPECT_EQ(Settings().StyleName, "Eatme");
    EXPECT_FALSE(Item("&Mystic").isEnabled());
}

TEST_F(MainWindowTest, ClosingRecordsTheFolderWhateverTheAnswer) {
    Open();
    // The player declines to leave, so the window stays open, yet the file is written all the
    // same.
    Boxes.Answer = false;
    Item("E&xit").trigger();
    EXPECT_THAT(Boxes.Shown, ElementsAre("End Gravok Fracas?"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(fs::exists(Folder.Path() / "Gravok Fracas.cfg"));
}

TEST_F(MainWindowTest, WithoutTheBrowserTheSiteLinkSaysSoAndTheDialogStays) {
    Open();
    InNextDialog([](QDialog& about) {
        // Emitting the signal has the effect of a click on the link. The dialog must survive the
        // message; the helper closes it afterwards.
        emit about.findChild<QLabel*>("SiteLabel")->linkActivated({});
        EXPECT_TRUE(about.isVisible());
    });
    Item("&About Gravok Fracas...").trigger();
    EXPECT_THAT(Boxes.Shown, ElementsAre("Gravok Fracas Web Browser is not availabe"));
}

TEST_F(MainWindowTest, AfterAnUnexpectedErrorThePlayerCanStillLeaveTheGame) {
    Open();
    Item("&Training Game").trigger();
    // The exception passes through the application's guard, as one from an event would. A read
    // error interrupts play without a message, so the list of boxes stays empty.
    platform::TApplication::Guard([] { throw platform::EReadError(); });
    EXPECT_FALSE(Program.Dispatcher.Active());
    // The dispatcher has stopped, but the key must still be handled.
    Tap(Qt::Key_Escape);
    EXPECT_FALSE(Form().OnPlayScreen());
    EXPECT_THAT(Boxes.Shown, testing::IsEmpty());
}

}  // namespace
}  // namespace shell
