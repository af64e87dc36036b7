/*
 * Checks the help book against the real help file in the game folder, and the viewer by sending
 * keys to its widgets. The book tests read contexts, links and prices as data, the prices being
 * compared with the program's own weapon classes, so a changed price has to be changed in the help
 * text too. The viewer tests look up the visible window through Qt, and so judge what a player
 * would see.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "core/weapons/weapon_class.h"
#include "platform/files.h"
#include "shell/help/help_book.h"
#include "shell/help/help_viewer.h"
#include "tests/support/fake_platform.h"
#include "tests/support/folders.h"

namespace shell {
namespace {

std::filesystem::path HelpFile() {
    return tests::GameFolder() / "HELP" / "GRAVOK.HLP";
}

TEST(HelpBookTest, EveryContextHasItsTopicAndAnyOtherTheFrontPage) {
    const std::map<int, std::string> titles{
        {1, "Welcome"},
        {3, "How to play"},
        {38, "Styles"},
        {44, "The Shop"},
        {45, "Skill levels"},
        {46, "Configuring the game"},
        {47, "Points and high scores"},
        {84, "The Options menu"},
        {115, "Configuring a weapon or defense"},
        {119, "My settings are not saved"},
        {122, "Changing the configuration folder"},
        {123, "I have forgotten my password"},
        {0, "Welcome"},
        {999, "Welcome"},
    };
    // The book is read once and asked for all contexts; 0 and 999 have no topic of their own.
    const THelpBook book(HelpFile());
    for (const auto& [context, title] : titles) {
        EXPECT_EQ(book.ContextTopic(context).Title.toStdString(), title);
    }
}

TEST(HelpBookTest, EveryLinkAndPictureLeadsSomewhere) {
    const THelpBook book(HelpFile());
    // The groups are the attribute, the part before the # and the part after it. For example,
    // href="weapons#laser" gives "href", "weapons" and "laser"; for a picture the second group is
    // its name.
    const QRegularExpression reference("(href|src)=\"([^\"#]*)#?([^\"]*)\"");
    for (const THelpTopic& topic : book.Topics()) {
        for (const auto& match : reference.globalMatch(topic.Page)) {
            SCOPED_TRACE((topic.Name + ": " + match.captured()).toStdString());
            if (match.captured(1) == "src") {
                EXPECT_FALSE(book.Picture(match.captured(2)).isNull());
                continue;
            }
            const THelpTopic* const target = book.FindTopic(match.captured(2));
            // Has to stop the test, since the target is dereferenced below.
            ASSERT_NE(target, nullptr);
            const QString anchor = match.captured(3);
            // A link without an anchor needs only its topic; one with an anchor needs that name in
            // the target page.
            EXPECT_TRUE(anchor.isEmpty() || target->Page.contains("name=\"" + anchor + '"'));
        }
    }
}

// Writes the levels from cheapest to dearest, so levels A at 20 and B at 10 give "B $10, A $20". A
// weapon without levels gives its own price, such as "$5".
std::string PriceList(const core::TWeaponClass& weapon) {
    // Sorting works on a copy, so the shared weapon class keeps its order.
    std::vector levels(weapon.Properties.Levels.begin(), weapon.Properties.Levels.end());
    std::ranges::sort(levels, {}, &core::TWeaponLevel::Price);
    std::string list;
    for (const core::TWeaponLevel& level : levels) {
        list += fmt::format("{}{} ${}", list.empty() ? "" : ", ", level.Caption, level.Price);
    }
    return list.empty() ? fmt::format("${}", weapon.WeaponInfo.Price) : list;
}

TEST(HelpBookTest, QuotesTheShopsPrices) {
    const THelpBook book(HelpFile());
    const auto text = [&](const char* topic) {
        const auto page = QTextDocumentFragment::fromHtml(book.FindTopic(topic)->Page);
        // Line breaks and runs of blanks become single spaces, so the layout of the page does not
        // affect the match.
        return page.toPlainText().simplified().toStdString();
    };
    for (const core::TWeaponClass* weapon : core::WeaponClasses()) {
        if (weapon->IsWeapon()) {
            EXPECT_THAT(text("weapons"),
                        testing::HasSubstr(
                            fmt::format("{} {} ", weapon->WeaponInfo.Name, PriceList(*weapon))));
        }
        if (const auto& defense = weapon->DefenseInfo) {
            EXPECT_THAT(text("defenses"),
                        testing::HasSubstr(fmt::format("{} ${}, bullets ${} each", defense->Name,
                                                       defense->Price, defense->ChargePrice)));
        }
    }
}

class HelpViewerTest : public testing::Test {
protected:
    template <typename TWidget>
    static TWidget& Part() {
        // Looked up anew on each call, and an exception if no help window is visible, which the
        // last test relies on.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowTitle() == "Gravok Fracas Help" && window->isVisible()) {
                return *window->findChild<TWidget*>();
            }
        }
        throw std::runtime_error("No help is shown");
    }

    static std::string Heading() {
        return Part<QTextBrowser>().toPlainText().section('\n', 0, 0).toStdString();
    }

    tests::TFakeMessageBoxes Boxes;
    THelpViewer Viewer{HelpFile(), Boxes};
};

TEST_F(HelpViewerTest, ListAndPageFollowEachOtherThroughLinksAndBack) {
    Viewer.ShowContext(44);
    auto& page = Part<QTextBrowser>();
    // Tab moves to the first link on the page and Return follows it.
    QTest::keyClick(&page, Qt::Key_Tab);
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(Heading(), "Network Battle");
    EXPECT_EQ(Part<QListWidget>().currentItem()->text(), "Network Battle");

    QTest::keyClick(&Part<QListWidget>(), Qt::Key_Down);
    EXPECT_EQ(Heading(), "Weapons");

    // The history is The Shop, Network Battle, Weapons, so a choice in the list counts as a step
    // just like a link. Two steps back reach the beginning.
    page.backward();
    page.backward();
    EXPECT_EQ(Heading(), "The Shop");
    EXPECT_FALSE(page.isBackwardAvailable());
}

TEST_F(HelpViewerTest, FinderListsTheTopicsThatHoldAWord) {
    Viewer.ShowFinder();
    QTest::keyClicks(&Part<QLineEdit>(), "GIROSCOPE");
    const auto& list = Part<QListWidget>();
    std::vector<std::string> listed;
    for (int row = 0; row < list.count(); ++row) {
        // Topics that do not match are hidden but stay in the list, so the rows have to be
        // filtered.
        if (!list.isRowHidden(row)) {
            listed.push_back(list.item(row)->text().toStdString());
        }
    }
    EXPECT_THAT(listed, testing::ElementsAre("Weapons", "Defenses"));

    // Both keys must move the focus from the search field to the first match, even in the second
    // round, when Defenses was current. Down then goes on to the next match.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down}) {
        Part<QLineEdit>().setFocus();
        QTest::keyClick(&Part<QLineEdit>(), key);
        EXPECT_EQ(Heading(), "Weapons") << key;
        EXPECT_EQ(list.window()->focusWidget(), &list) << key;
        QTest::keyClick(&Part<QListWidget>(), Qt::Key_Down);
        EXPECT_EQ(Heading(), "Defenses") << key;
    }
}

TEST_F(HelpViewerTest, TakesKeysBesideAModalDialogAndWorksAfterItIsGone) {
    Viewer.ShowContext(3);
    {
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        Viewer.ShowFinder();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Part<QLineEdit>().window()));
        // Sent to the native window and not to the widget, so that Qt's blocking by modal dialogs
        // applies as it does to real keys.
        QTest::keyClick(Part<QLineEdit>().window()->windowHandle(), 'x');
        EXPECT_EQ(Part<QLineEdit>().text(), "x");
    }
    // The dialog has been destroyed by now, and the viewer must not have gone with it.
    Viewer.ShowContext(38);
    EXPECT_EQ(Heading(), "Styles");
}

TEST_F(HelpViewerTest, MissingOrDamagedFileGivesAMessage) {
    const tests::TTemporaryFolder folder;
    const auto file = folder.Path() / "GRAVOK.HLP";
    THelpViewer viewer(file, Boxes);
    // There is no file yet. The next call finds half a file, so the viewer has to try again after
    // a failure and report both times.
    viewer.ShowFinder();

    platform::TBytes bytes = platform::LoadFile(HelpFile());
    bytes.resize(bytes.size() / 2);
    platform::SaveFile(file, bytes);
    viewer.ShowContext(3);

    const std::string message = "The help file " + file.string() + " is missing or damaged.";
    EXPECT_THAT(Boxes.Shown, testing::ElementsAre(message, message));
    // Heading throws when no help window is visible, so the failed viewer has left none open.
    EXPECT_ANY_THROW(Heading());
}

}  // namespace
}  // namespace shell
