#include "shell/startup/main_window.h"

#include <gmock/gmock.h>
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "platform/files.h"
#include "shell/startup/program.h"
#include "tests/shell/fixtures.h"
#include "tests/support/desktop/test_application.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using core::TStyleId;
using testing::ElementsAre;
using testing::HasSubstr;

// Anna is logged in, in a game folder that holds only the picture libraries.
class MainWindowTest : public testing::Test {
protected:
    static fs::path Install(const fs::path& folder) {
        fs::create_symlink(tests::GameFolder() / "MGravok.Dll", folder / "MGravok.Dll");
        for (const core::TStyleFacts& style : core::kStyleFacts) {
            fs::create_symlink(tests::GameFolder() / style.StyleModuleName,
                               folder / style.StyleModuleName);
        }
        return folder;
    }

    MainWindowTest() { Program.Profiles.CreateNewPlayerConfig({"Anna", "secret"}); }

    void Open() {
        Window.emplace(Program);
        Window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    void Damage(const std::string& library) {
        fs::remove(Folder.Path() / library);
        platform::SaveFile(Folder.Path() / library, platform::AsBytes("rubbish"));
    }

    QAction& Item(const QString& caption) {
        const auto items = Form().Menu().findChildren<QAction*>();
        const auto item = std::ranges::find(items, caption, &QAction::text);
        platform::Assert(item != items.end(), caption.toStdString(), "Menu");
        return **item;
    }

    static QAbstractButton& Button(QWidget& dialog, const QString& caption) {
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        return **std::ranges::find(buttons, caption, &QAbstractButton::text);
    }

    // Has `answer` work the next modal dialog, which is cancelled should it stay open.
    void InNextDialog(std::function<void(QDialog&)> answer) {
        auto* watch = new QTimer(&Form());
        watch->callOnTimeout([watch, answer = std::move(answer)] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                watch->stop();
                answer(*dialog);
                dialog->close();
            }
        });
        watch->start(0);
    }

    void ChooseOnF2(const QString& mode, bool asDefault) {
        InNextDialog([&](QDialog& chooser) {
            EXPECT_FALSE(Button(chooser, "OK").isEnabled());
            Button(chooser, mode).click();
            Button(chooser, "Set as default").setChecked(asDefault);
            Button(chooser, "OK").click();
        });
        Tap(Qt::Key_F2);
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    void Press(Qt::Key key) { QTest::keyPress(Form().windowHandle(), key); }
    void Release(Qt::Key key) { QTest::keyRelease(Form().windowHandle(), key); }
    void Tap(Qt::Key key) { QTest::keyClick(Form().windowHandle(), key); }

    TGameForm& Form() { return Window->Form(); }
    core::TGame& Game() { return Program.Core.Game(); }
    core::TGeneralConfigInfo& Settings() { return Program.Core.CurrentConfig()->General; }
    TStyleId Style() { return Program.Core.CurrentStyle().GetStyleIndex(); }
    std::string Caption() { return Form().windowTitle().toStdString(); }
    bool PauseBoxShown() { return dynamic_cast<TPauseForm*>(QApplication::focusWidget()); }

    tests::TTemporaryFolder Folder;
    tests::TFakeMessageBoxes Boxes;
    tests::TFakeDisplay Display;
    tests::TFakeAccount Account;
    TProgram Program{{tests::Application(), Boxes, Display, Account, Install(Folder.Path()),
                      Folder.Path() / "run"}};
    std::optional<TMainWindow> Window;
};

TEST_F(MainWindowTest, TheF2ThatStartsAGameDoesNotStartASecondOnItsRelease) {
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
    Tap(Qt::Key_F2);
    EXPECT_EQ(Game().State(), core::gsPlaying);
}

TEST_F(MainWindowTest, EachKeyThatClosesThePauseBoxActsOnItsRelease) {
    Settings().TrackHighScores = false;
    Open();
    Item("&Training Game").trigger();
    for (const auto& [key, state] :
         std::vector<std::pair<Qt::Key, core::TGameState>>{{Qt::Key_F3, core::gsPlaying},
                                                           {Qt::Key_F2, core::gsPlaying},
                                                           {Qt::Key_Escape, core::gsOver}}) {
        Tap(Qt::Key_F3);
        EXPECT_TRUE(PauseBoxShown());
        EXPECT_EQ(Caption(), "Gravok Fracas - Anna [Paused]");
        Press(key);
        EXPECT_FALSE(PauseBoxShown());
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

    Tap(Qt::Key_Escape);
    ChooseOnF2("Hand To Hand ", true);
    EXPECT_EQ(Game().Mode(), core::gmHandToHand);
    EXPECT_EQ(Settings().DefaultMode, core::gmHandToHand);
    EXPECT_TRUE(Item("New HandToHand Game").isVisible());
}

TEST_F(MainWindowTest, TheMenusShowTheProfileAndChangeIt) {
    Settings().Skill = core::TSkill::Expert;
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
    EXPECT_EQ(Style(), TStyleId::Digital);
    EXPECT_TRUE(Item("&Digital").isChecked());
    EXPECT_EQ(Settings().StyleName, "Digital");

    Item("&Training Game").trigger();
    EXPECT_EQ(Game().State(), core::gsPlaying);
}

TEST_F(MainWindowTest, AtTheStartTheFirstStyleThatLoadsStandsIn) {
    Settings().StyleName = "Digital";
    Damage("Digital.DLL");
    fs::remove(Folder.Path() / "MYSTIC.DLL");
    Open();
    EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("Digital.DLL is corrupted")));
    EXPECT_EQ(Style(), TStyleId::EatMe);
    EXPECT_EQ(Settings().StyleName, "Eatme");
    EXPECT_FALSE(Item("&Mystic").isEnabled());
}

TEST_F(MainWindowTest, ClosingRecordsTheFolderWhateverTheAnswer) {
    Open();
    Boxes.Answer = false;
    Item("E&xit").trigger();
    EXPECT_THAT(Boxes.Shown, ElementsAre("End Gravok Fracas?"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(fs::exists(Folder.Path() / "Gravok Fracas.cfg"));
}

TEST_F(MainWindowTest, WithoutTheBrowserTheSiteLinkSaysSoAndTheDialogStays) {
    Open();
    InNextDialog([](QDialog& about) {
        emit about.findChild<QLabel*>("SiteLabel")->linkActivated({});
        EXPECT_TRUE(about.isVisible());
    });
    Item("&About Gravok Fracas...").trigger();
    EXPECT_THAT(Boxes.Shown, ElementsAre("Gravok Fracas Web Browser is not availabe"));
}

TEST_F(MainWindowTest, AfterAnUnexpectedErrorThePlayerCanStillLeaveTheGame) {
    Open();
    Item("&Training Game").trigger();
    platform::TApplication::Guard([] { throw platform::EReadError(); });
    EXPECT_FALSE(Program.Dispatcher.Active());
    Tap(Qt::Key_Escape);
    EXPECT_FALSE(Form().OnPlayScreen());
    EXPECT_THAT(Boxes.Shown, testing::IsEmpty());
}

}  // namespace
}  // namespace shell
