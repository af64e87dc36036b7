/*
 * Operates the real Qt dialogs the way a player would, by clicks and keys, and compares the
 * answers they return and the message boxes they raise. Display, message boxes and browser are
 * fakes, while the dialog resources come from the game folder. Modal dialogs block their caller,
 * so the user's actions are queued with WhenShown before the call that opens the dialog. The
 * waiting room, the please-wait form and the tip return at once and are worked on directly.
 * Widgets are looked up by object name or type below MainWindow.
 */
#include <deque>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "netbattle/dialogs/desktop_battle_dialogs.h"
#include "netbattle/dialogs/observing_form.h"
#include "platform/errors.h"
#include "platform/resources/packed_library.h"
#include "tests/support/desktop/test_application.h"
#include "tests/support/fake_platform.h"
#include "tests/support/folders.h"

namespace netbattle {
namespace {

using testing::ElementsAre;
using TAction = TSessionAnswer::TAction;

class BattleDialogsTest : public testing::Test {
protected:
    // Runs once the next modal dialog is up.
    static void WhenShown(std::function<void()> user) {
        // Posting leaves the action in the event queue, where the dialog's own event loop picks it
        // up. Called directly, it would run before the dialog exists. Capturing locals by
        // reference works because the opening call returns only after the action has closed the
        // dialog.
        tests::Application().Post(std::move(user));
    }

    // Without a name this gives the first widget of the type, which is enough where only one is
    // expected. A missing widget raises an error instead of yielding a null reference.
    template <typename TWidget>
    TWidget& Find(const QString& name = {}) {
        auto* widget = MainWindow.findChild<TWidget*>(name);
        platform::Assert(widget != nullptr, name.toStdString(), "BattleDialogsTest");
        return *widget;
    }

    void Click(const QString& name) { Find<QAbstractButton>(name).click(); }

    QWidget MainWindow;
    std::unique_ptr<platform::TResourceLibrary> Library =
        platform::TPackedResourceFolder(tests::GameFolder()).Open("MGravok.Dll");
    tests::TFakeDisplay Display;
    tests::TFakeMessageBoxes Boxes;
    // The outcomes of the coming browser starts, one taken per click, so a test must queue as many
    // as it causes.
    std::deque<bool> BrowserStarts;
    TDesktopBattleDialogs Dialogs{{MainWindow, *Library, Display, Boxes,
                                   [this](const std::string& page) {
                                       EXPECT_EQ(page, "lobby/lobby.asp?Page=1");
                                       const bool started = BrowserStarts.front();
                                       BrowserStarts.pop_front();
                                       return started;
                                   }},
                                  nullptr};
};

TEST_F(BattleDialogsTest, TheLobbyButtonEndsTheWizardOnlyWhenTheBrowserStarts) {
    BrowserStarts = {false, true};
    WhenShown([&] {
        // The first start fails: a message box appears and the wizard stays open for another try.
        // The second succeeds and ends the wizard without a provider.
        Click("btnLobby");
        EXPECT_TRUE(Find<QDialog>().isVisible());
        Click("btnLobby");
    });
    EXPECT_EQ(Dialogs.CreateWizard()->ChooseProvider({"A", "B"}), std::nullopt);
    EXPECT_THAT(Boxes.Shown, ElementsAre("Gravok Fracas Web Browser is not availabe"));
}

TEST_F(BattleDialogsTest, WithNoSessionListedTheWizardOffersToCreateOne) {
    WhenShown([&] {
        EXPECT_FALSE(Find<QRadioButton>("rbtnJoin").isEnabled());
        // The spin box clamps to its own maximum, so 99 comes back as 50 in the answer.
        Find<QSpinBox>("RoundsEdit").setValue(99);
        QTest::keyClick(&Find<QLineEdit>("SessionEdit"), Qt::Key_Return);
    });
    const TSessionAnswer answer = Dialogs.CreateWizard()->ChooseSession({}, "Ann");
    EXPECT_EQ(std::tie(answer.Action, answer.Name, answer.MaxPlayers, answer.Rounds),
              std::tuple(TAction::Create, "Ann's battle", 11, 50));
}

TEST_F(BattleDialogsTest, AnEmptiedBattleNameStaysEmptyAndBlocksOnlyCreating) {
    WhenShown([&] {
        Click("rbtnCreate");
        Find<QLineEdit>("SessionEdit").clear();
        // Going to joining and back must not fill in the default name again; the emptied field
        // would otherwise become valid and enable the button.
        Click("rbtnJoin");
        Click("rbtnCreate");
        EXPECT_FALSE(Find<QPushButton>("btnNext").isEnabled());
        Click("rbtnJoin");
        Find<QListWidget>("SessionListBox").setCurrentRow(1);
        Click("btnNext");
    });
    const TSessionAnswer answer = Dialogs.CreateWizard()->ChooseSession({"One", "Two"}, "Ann");
    EXPECT_EQ(std::tie(answer.Action, answer.Index), std::tuple(TAction::Join, 1));

    WhenShown([&] { Click("btnBack"); });
    EXPECT_EQ(Dialogs.CreateWizard()->ChooseSession({"One"}, "Ann").Action, TAction::Back);
}

TEST_F(BattleDialogsTest, ThePasswordFormStaysUntilThePasswordIsRight) {
    const auto wizard = Dialogs.CreateWizard();
    WhenShown([&] {
        auto* edit = QApplication::activeModalWidget()->findChild<QLineEdit*>();
        // Both attempts go into the same edit, so the form has to stay open and the first text
        // must not remain in front of the second. Case does not matter: "SESAME" matches "Sesame".
        for (const char* attempt : {"wrong", "SESAME"}) {
            QTest::keyClicks(edit, attempt);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    });
    EXPECT_TRUE(wizard->AskBattlePassword("Sesame"));
    EXPECT_THAT(Boxes.Shown, ElementsAre("Invalid password! Access denied."));
}

TEST_F(BattleDialogsTest, TheWaitingRoomListsPlayersWithTheirChatAndOneTarget) {
    std::vector<std::string> typed;
    const auto room = Dialogs.OpenWaitingRoom(
        {.IsHost = true, .OnChatChanged = [&](const std::string& text) { typed.push_back(text); }});
    // With no other player present there is nobody to start a battle with, so the button stays off
    // until a box is added.
    EXPECT_FALSE(Find<QPushButton>("btnNext").isEnabled());

    room->AddPlayerBox(7, "Bob");
    // The name holds an ampersand, which Qt would take for a shortcut mark unless doubled, and the
    // same " - (" that the label puts before the chat text.
    room->AddPlayerBox(8, "R&D - (");
    room->AddPlayerBox(9, "Cid");
    // The line break becomes a space and the tag stays visible as plain text.
    room->ShowChat(8, "<b>\nhi");
    // No box has the key 99, and chat for an unknown player is ignored.
    room->ShowChat(99, "nobody");
    EXPECT_EQ(Find<QCheckBox>("chkbox2").text().toStdString(), "R&&D - ( - (<b> hi)");
    Click("chkbox1");
    // Choosing the third box releases the first, as only one target is allowed. Removing the
    // chosen player leaves no target at all.
    Click("chkbox3");
    EXPECT_EQ(room->SelectedKey(), 9U);
    room->RemovePlayerBox(9);
    EXPECT_EQ(room->SelectedKey(), std::nullopt);

    // Each keystroke reports the whole text so far. Return adds no report and, as the next check
    // shows, does not press the start button either.
    QTest::keyClicks(&Find<QLineEdit>("EditSayThis"), "go\r");
    EXPECT_THAT(typed, ElementsAre("g", "go"));
    EXPECT_EQ(room->TakeResult(), DWaitingRoom::TResult::None);
    Click("btnNext");
    EXPECT_EQ(room->TakeResult(), DWaitingRoom::TResult::Start);
    Find<QDialog>().close();
    EXPECT_EQ(room->TakeResult(), DWaitingRoom::TResult::Cancel);
}

TEST_F(BattleDialogsTest, EscapeMinimisesPleaseWaitAndDoesNotDismissIt) {
    MainWindow.show();
    const auto form = Dialogs.OpenPleaseWait();
    QTest::keyClick(&Find<QDialog>(), Qt::Key_Escape);
    EXPECT_TRUE(MainWindow.isMinimized());
    EXPECT_FALSE(form->Dismissed());
    // Minimising left the form open, so the application can be brought back and the form still be
    // dismissed by its button.
    Dialogs.RestoreApplication();
    EXPECT_FALSE(MainWindow.isMinimized());
    Find<QPushButton>().click();
    EXPECT_TRUE(form->Dismissed());
}

TEST_F(BattleDialogsTest, TheReportShowsEveryRowAndIsAloneOnAPaletteScreen) {
    core::TBattleReport report;
    report.AddPlayer({"Ann", false, 5000, core::TFinalState::Normal});
    report.AddPlayer({"Bob", true, core::kSurvived, core::TFinalState::Normal});
    // Cid's 9000 is above Ann's 5000, yet an abandoned battle ranks last and shows "Unknown" in
    // place of a number.
    report.AddPlayer({"Cid", true, 9000, core::TFinalState::Abandoned});
    // On an 8-bit display the main window must be hidden while the report is up and come back
    // afterwards.
    Display.Depth = 8;
    MainWindow.show();
    std::vector<std::string> cells;
    WhenShown([&] {
        const auto& grid = Find<QTableWidget>();
        // Walks the four columns row by row: cell 5 is row 1, column 1, which holds "Ann". The
        // texts are copied here because the grid is out of reach once the dialog has closed.
        for (int cell = 0; cell < grid.rowCount() * 4; ++cell) {
            cells.push_back(grid.item(cell / 4, cell % 4)->text().toStdString());
        }
        EXPECT_EQ(Find<QLabel>("lblSessionName").text().toStdString(), "Results of Arena");
        EXPECT_FALSE(MainWindow.isVisible());
        QTest::keyClick(&Find<QDialog>(), Qt::Key_Return);
    });
    Dialogs.ShowNetworkReport("Arena", report);

    EXPECT_THAT(cells, ElementsAre("1", "Bob", "150", "Normal", "2", "Ann", "100", "Normal", "3",
                                   "Cid", "Unknown", "Abandoned"));
    EXPECT_TRUE(MainWindow.isVisible() && MainWindow.isEnabled());
}

TEST_F(BattleDialogsTest, TheTipSitsInTheCornerAndCanBeTurnedOff) {
    MainWindow.setGeometry(50, 40, 640, 480);
    MainWindow.show();
    bool showAgain = true;
    TObservingForm tip(MainWindow, [&](bool show) { showAgain = show; });
    tip.ShowTip();
    // Compares the tip's lower left corner with the point 14 pixels in from the window's left and
    // bottom edges, (14, 466) in window coordinates.
    EXPECT_EQ(tip.pos() + QPoint(0, tip.height()), MainWindow.mapToGlobal(QPoint(14, 480 - 14)));
    Find<QCheckBox>().click();
    EXPECT_FALSE(showAgain);
}

}  // namespace
}  // namespace netbattle
