/*
 * Drives the configuration dialog as a user would, with clicks and keys, and checks what it keeps
 * in the settings and the saved profile. `Configure` opens the dialog, stores it in `Dialog`,
 * turns to a page and runs the test's steps; the helpers work on that pointer, so they belong
 * inside such a step. A test that does not click OK leaves the dialog to be cancelled. Most checks
 * of saved values therefore come after `Configure` returns, while those of focus, labels and pages
 * are made inside it.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/weapons/weapon_config.h"
#include "media/controls/flic_player.h"
#include "shell/controls/hot_key_edit.h"
#include "tests/shell/main_window_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kClash = "Error: keys collision found!";

// The values serve as tab indexes, so their order must be that of the dialog's tabs.
enum TPage { Inventory, GameKeys, StylePage, Status, General };

class ConfigurationTest : public tests::TMainWindowFixture {
protected:
    ConfigurationTest() { Open(); }

    // The dialog is cancelled if it is still open afterwards.
    void Configure(TPage page, const std::function<void()>& edit) {
        InDialogOf("&Configure...", [&](QDialog& dialog) {
            Dialog = &dialog;
            // Keys are sent to the widget that has the focus, so the dialog must have it before
            // any step runs.
            ASSERT_TRUE(AwaitFocus(dialog));
            Pages().setCurrentIndex(page);
            edit();
        });
    }

    QTabWidget& Pages() { return Control<QTabWidget>(*Dialog); }
    void Click(const QString& caption) {
        Button(*Dialog, caption).click();
        // Handles what the click has queued, such as a move of the focus, before the test looks at
        // the result.
        QApplication::sendPostedEvents();
    }

    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Dialog->focusWidget(), key, modifiers);
        QApplication::sendPostedEvents();
    }

    void SetKey(const QString& editor, Qt::Key key) {
        Control<THotKeyEdit>(*Dialog, editor).setFocus();
        Type(key);
    }

    void SelectInInventory(const QString& name) {
        auto& tree = Control<QTreeWidget>(*Dialog, "WnDTreeView");
        tree.setCurrentItem(tree.findItems(name, Qt::MatchRecursive).at(0));
    }

    void ChangeEverything() {
        SelectInInventory("Garbage");
        // The steps for the inner dialog are set up before the click that opens it.
        InNextDialog([](QDialog& levels) {
            Button(levels, "Two").click();
            Button(levels, "OK").click();
        });
        Click("Configure...");
        EXPECT_EQ(Text(*Dialog, "CashLabel"), "$ 140");

        Pages().setCurrentIndex(GameKeys);
        SetKey("Primary Keys Drop", Qt::Key_S);
        // A key with Ctrl must not be taken: the settings expected later hold S for drop and no X.
        Type(Qt::Key_X, Qt::ControlModifier);
        SetKey("Secondary Keys Right", Qt::Key_Delete);
        for (const char* caption : {"&Eatme", "Self Attack", "Enable defenses", "Track High Scores",
                                    "&Future", "Music"}) {  // the last two are disabled
            Click(caption);
        }
        Control<QComboBox>(*Dialog, "SkillList").setCurrentText("Pro");
        Control<QComboBox>(*Dialog, "TargetingList").setCurrentText("Best Opponent");
        EXPECT_EQ(Text(*Dialog, "TargetingLabel"),
                  "Press the \"3\" key to enter this automatic mode.");
    }

    QDialog* Dialog = nullptr;
};

TEST_F(ConfigurationTest, OkKeepsEveryChangeAndCancelNone) {
    core::TGeneralConfigInfo expected = Settings();
    Configure(Inventory, [&] { ChangeEverything(); });
    // The first run ends without OK, so neither the settings nor the weapon's level may change,
    // and no profile may be saved.
    EXPECT_EQ(Settings(), expected);
    EXPECT_EQ(Config().FindWeapon(core::wiGarbage)->Level(), 1);
    EXPECT_EQ(SavedConfig(), nullptr);

    Configure(Inventory, [&] {
        ChangeEverything();
        Click("OK");
    });
    expected.Player.Money = 125;
    // The settings hold each key set as turn, left, right, drop, so drop is 3 and right is 2,
    // although the dialog shows drop second.
    expected.Keys[core::kPrimaryKeys][3].Key = 'S';
    expected.Keys[core::kSecondaryKeys][2].Key = platform::vkDelete;
    expected.StyleName = "EatMe";
    expected.DefaultMode = core::gmSelfAttack;
    expected.EnableDefenses = expected.TrackHighScores = false;
    expected.Skill = core::TSkill::Pro;
    expected.TargetingStrategy = core::TTargetingStrategy::Strongest;
    EXPECT_EQ(SavedConfig()->General, expected);
    EXPECT_EQ(SavedConfig()->FindWeapon(core::wiGarbage)->Level(), 2);
    EXPECT_EQ(Style(), core::TStyleId::EatMe);
    EXPECT_TRUE(Item("New Self Attack Game").isVisible());
}

TEST_F(ConfigurationTest, ClashingKeysKeepThePageAndTheDialog) {
    Configure(GameKeys, [&] {
        SetKey("Primary Keys Drop", Qt::Key_K);
        // Four ways to leave the page or close the dialog: another tab, a click on OK, the Return
        // key, and moving the focus to OK.
        const std::vector<std::function<void()>> attempts{
            [&] { Pages().setCurrentIndex(General); },
            [&] { Click("OK"); },
            [&] { Type(Qt::Key_Return); },
            [&] {
                Button(*Dialog, "OK").setFocus(Qt::TabFocusReason);
                QApplication::sendPostedEvents();
            },
        };
        for (const auto& attempt : attempts) {
            attempt();
            QApplication::sendPostedEvents();
            // The list is emptied as it is read, so each attempt must bring up exactly one message
            // of its own.
            EXPECT_THAT(std::exchange(Boxes.Shown, {}), ElementsAre(kClash));
            EXPECT_TRUE(Dialog->isVisible());
            EXPECT_EQ(Pages().currentIndex(), GameKeys);
            // The focus goes to the second editor of the clashing pair, although the key was
            // changed in the first.
            EXPECT_EQ(Dialog->focusWidget()->objectName(), "Secondary Keys Turn");
        }

        // An editor left empty holds the focus too: neither Tab nor Return gets away from it until
        // a key is given. After I, Return closes the dialog and keeps the key.
        Type(Qt::Key_Backspace);
        Type(Qt::Key_Tab);
        Type(Qt::Key_Return);
        EXPECT_EQ(Dialog->focusWidget()->objectName(), "Secondary Keys Turn") << "while empty";
        Type(Qt::Key_I);
        Type(Qt::Key_Return);
    });
    EXPECT_EQ(Settings().Keys[core::kSecondaryKeys][0].Key, 'I');
}

TEST_F(ConfigurationTest, AcidKeysClashOnlyForThoseWhoOwnAcid) {
    // Index 1 is the key for left. The first OK goes through with it, and the same settings clash
    // only after the acid has been added.
    Settings().Keys[core::kPrimaryKeys][1].Key = 'A';
    Configure(Inventory, [&] { Click("OK"); });
    EXPECT_THAT(Boxes.Shown, IsEmpty());

    Config().AddConfig(core::GetWeaponClass(core::wiAcid)->NewDefenseConfig());
    Configure(Inventory, [&] {
        Click("OK");
        EXPECT_EQ(Dialog->focusWidget()->objectName(), "Primary Keys Left");
    });
    EXPECT_THAT(Boxes.Shown, ElementsAre(kClash));
}

// The editors read Turn, Drop, Left, Right; the acid's second key is A.
TEST_F(ConfigurationTest, OfClashingKeysTheSecondOfTheFirstPairHasTheFocusBeforeAnAcidKey) {
    // Turn and Right share A, Drop and Left share B. The pair is chosen by its first editor, so
    // Turn decides and the focus goes to Right; a search for the first repeated key would stop at
    // Left instead.
    core::TKeySet& keys = Settings().Keys[core::kPrimaryKeys];
    const std::pair<core::TEventId, platform::TVirtualKey> chosen[] = {{core::evRotate, 'A'},
                                                                       {core::evDrop, 'B'},
                                                                       {core::evMoveLeft, 'B'},
                                                                       {core::evMoveRight, 'A'}};
    for (const auto& [command, key] : chosen) {
        std::ranges::find(keys, command, &core::TKeyBindingInfo::Command)->Key = key;
    }
    // The clash keeps the dialog from closing, so it is cancelled and the second round meets the
    // same keys. Turn's A then clashes with the acid's key as well, and Right must still win.
    for (const bool acid : {false, true}) {
        if (acid) {
            Config().AddConfig(core::GetWeaponClass(core::wiAcid)->NewDefenseConfig());
        }
        Configure(Inventory, [&] {
            Click("OK");
            EXPECT_EQ(Dialog->focusWidget()->objectName(), "Primary Keys Right") << acid;
        });
    }
}

TEST_F(ConfigurationTest, OnlyAnExistingFolderIsTaken) {
    const tests::TTemporaryFolder other;
    Configure(Inventory, [&] {
        auto& edit = Control<QLineEdit>(*Dialog, "FolderEdit");
        const QString former = edit.text();
        // Neither a missing folder, a relative path nor an empty text is accepted, and each brings
        // the General page to the front.
        for (const QString& text : {former + "/missing", QString("."), QString()}) {
            edit.setText(text);
            Click("OK");
            EXPECT_THAT(std::exchange(Boxes.Shown, {}),
                        ElementsAre("The folder doesn't appear \rto be a valid folder."));
            EXPECT_EQ(Pages().currentIndex(), General);
            // Escape puts the former folder back in the field and leaves the dialog open for the
            // next text.
            Type(Qt::Key_Escape);
            EXPECT_EQ(edit.text(), former);
        }
        edit.setText(other.Path().c_str());
        Click("OK");
    });
    // The profile must have been saved in the newly chosen folder.
    EXPECT_TRUE(exists(other.Path() / "Anna.con"));
}

TEST_F(ConfigurationTest, TheStatusListsEverybodyAndSortsByNumberOrByNameWhateverTheCase) {
    // Both profiles are saved before the dialog opens and join the player Anna in the list. As
    // text, 20 would come above 1000, and a capital C would come before a small b.
    for (const auto& [name, money] : std::map<std::string, int>{{"bo", 1000}, {"Cy", 20}}) {
        core::TConfig2 config;
        config.General.Player = {.Name = name, .Money = money};
        platform::SaveFile(Folder.Path() / "Users" / (name + ".con"), EncodeProfile(config));
    }
    const auto sortedBy = [&](int column) {
        std::string names;
        // The dialog is opened twice with one click on the same column each time. The second click
        // turns the order round, so the direction has to outlast the dialog, and the result joins
        // both lists.
        for (int visit = 0; visit < 2; ++visit) {
            Configure(Status, [&] {
                auto& list = Control<QTreeWidget>(*Dialog, "StatusListView");
                // Clicks on the header 20 pixels right of the column's left edge, in the
                // coordinates of its viewport.
                QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {},
                                  {list.header()->sectionViewportPosition(column) + 20, 5});
                for (int row = 0; row < list.topLevelItemCount(); ++row) {
                    names += list.topLevelItem(row)->text(0).toStdString() + " ";
                }
            });
        }
        return names;
    };
    EXPECT_EQ(sortedBy(2), "bo Anna Cy Cy Anna bo ");
    EXPECT_EQ(sortedBy(0), "Cy bo Anna Anna bo Cy ");
}

TEST_F(ConfigurationTest, TheInventoryCountsPlaysAndShowsCharges) {
    Config().AddConfig(core::GetWeaponClass(core::wiWind)->NewDefenseConfig());
    Config().AddConfig(core::GetWeaponClass(core::wiMine)->NewDefenseConfig());
    Configure(Inventory, [&] {
        // The two labels are joined as text, so this means 1 and 2, not twelve.
        EXPECT_EQ(Text(*Dialog, "InstWepCount") + Text(*Dialog, "DefCount"), "12");
        auto& animation = Control<media::TFlicPlayer>(*Dialog);
        // Waits in real time, for up to 30 seconds, until the animation has passed its first
        // frames.
        EXPECT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() > 2; }, 30000));

        SelectInInventory("Wind Shelter");
        EXPECT_EQ(Text(*Dialog, "BulletsPriceLabel"), "$ 25 (5)");
        EXPECT_FALSE(Button(*Dialog, "Configure...").isEnabled());
        // Garbage has no charges to show, so the price left by the item selected before must
        // disappear.
        SelectInInventory("Garbage");
        EXPECT_EQ(Text(*Dialog, "BulletsPriceLabel"), "");
    });
}

}  // namespace
}  // namespace shell
