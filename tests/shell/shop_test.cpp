/*
 * Plays through the weapon and defense shop in its real dialogs, with mouse, keyboard, menus and
 * drops. Most tests go through Visit, which opens the shop, runs a deal and leaves by a named
 * button; afterwards they compare the settings in memory with the saved profile. A handler for a
 * nested dialog is registered before the click that opens it, because that click returns only when
 * the dialog has closed.
 */
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QTabWidget>

#include "core/weapons/weapon_config.h"
#include "shell/controls/hot_key_edit.h"
#include "shell/shop/dialogs/acid_defense_form.h"
#include "shell/shop/shop_tree.h"
#include "tests/shell/main_window_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public tests::TMainWindowFixture {
protected:
    ShopTest() { Open(); }

    // Sets Shop for the helpers below, which may therefore be called only from inside `deal`.
    void Visit(const QString& item, const QString& lastButton, const std::function<void()>& deal) {
        InDialogOf(item, [&](QDialog& shop) {
            Shop = &shop;
            deal();
            Button(shop, lastButton).click();
        });
    }

    // Each page has its own tree, and the first page holds the weapons.
    QTreeWidget& Tree() {
        const bool weapons = Control<QTabWidget>(*Shop).currentIndex() == 0;
        return Control<QTreeWidget>(*Shop, weapons ? "WeaponsTreeView" : "DefensesTreeView");
    }
    QListView& Icons() { return Control<QListView>(*Shop, "IconView"); }

    static QModelIndex Node(QAbstractItemView& view, const QString& name) {
        const QAbstractItemModel& model = *view.model();
        // Searches below the top level too, because items hang under their shelf. Takes the first
        // match; a name that is not there makes at(0) fail.
        return model.match(model.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchRecursive).at(0);
    }
    // In the viewport's coordinates, so mouse and drop events must be sent to the viewport and not
    // to the view.
    static QPoint Place(QAbstractItemView& view, const QString& name) {
        return view.visualRect(Node(view, name)).center();
    }
    static void Click(QAbstractItemView& view, const QString& name) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Place(view, name));
    }

    // Answers with the captions of the menu, of which it chooses `entry`.
    static QStringList UseMenu(QAbstractItemView& view, const QString& name, const QString& entry) {
        QStringList captions;
        // Queued before the menu opens, because an open menu runs its own event loop and sendEvent
        // below does not return until it closes. By then the captions are filled in.
        QTimer::singleShot(0, [&] {
            auto& menu = dynamic_cast<QMenu&>(*QApplication::activePopupWidget());
            for (QAction* action : menu.actions()) {
                captions << (action->isSeparator() ? "-" : action->text());
                if (captions.back() == entry) {
                    menu.setActiveAction(action);
                }
            }
            // Return triggers the action made active above. If the entry is not there, Escape
            // closes the menu, so an empty `entry` just reads the captions.
            QTest::keyClick(&menu, captions.contains(entry) ? Qt::Key_Return : Qt::Key_Escape);
        });
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, Place(view, name));
        // Sent separately, as the simulated right click does not bring up a menu by itself.
        QContextMenuEvent event(QContextMenuEvent::Mouse, Place(view, name), {});
        QApplication::sendEvent(view.viewport(), &event);
        return captions;
    }

    void Drag(QAbstractItemView& view, const QString& name, const QString& onto) {
        // No mouse drag takes place: the item's data is handed to the tree as an enter followed by
        // a drop. `view` only decides where the item is taken from, and the target is always the
        // tree.
        const auto data = ToDragData(ItemAt(Node(view, name)).value());
        QDragEnterEvent enter(Place(Tree(), onto), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(Tree().viewport(), &enter);
        QDropEvent drop(Place(Tree(), onto), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(Tree().viewport(), &drop);
        // Runs whatever the drop has posted, so that the caller sees the finished deal.
        QApplication::sendPostedEvents();
    }

    void PressOnItem(const QString& name, const QString& button) {
        Click(Tree(), name);
        Button(*Shop, button).click();
    }

    // From a new player's settings, first with Cancel and then with OK.
    void ExpectDeal(const std::function<void()>& deal, int moneyAfter, size_t weaponsAfter) {
        Program.Profiles.CreateNewPlayerConfig({"Anna", "secret"});
        // Saved at once, so that the file already holds the starting state that Cancel must leave
        // alone.
        Program.Profiles.SaveCurrentConfig();
        // The deal runs twice from the same state. Cancel must leave 165 and one weapon both in
        // memory and in the file, or the second run would start from something else.
        Visit("&Weapons...", "Cancel", deal);
        EXPECT_EQ(Settings().Player.Money, 165);
        EXPECT_EQ(Config().Weapons().size(), 1U);
        EXPECT_EQ(SavedConfig()->General.Player.Money, 165);

        Visit("&Weapons...", "OK", deal);
        EXPECT_EQ(Settings().Player.Money, moneyAfter);
        EXPECT_EQ(SavedConfig()->General.Player.Money, moneyAfter);
        EXPECT_EQ(SavedConfig()->Weapons().size(), weaponsAfter);
    }

    using TWays = std::map<std::string, std::function<void()>>;

    QDialog* Shop = nullptr;
};

TEST_F(ShopTest, EachWayOfBuyingReachesTheProfileOnOkAndNotOnCancel) {
    const TWays ways{
        {"button", [&] { PressOnItem("Wind", "Buy"); }},
        {"tree menu", [&] { UseMenu(Tree(), "Wind", "&Buy"); }},
        {"list menu", [&] { UseMenu(Icons(), "Wind", "&Buy"); }},
        {"tree drag", [&] { Drag(Tree(), "Wind", "Installed Weapons"); }},
        {"list drag onto an item", [&] { Drag(Icons(), "Wind", "Garbage"); }},
        {"double click",
         [&] {
             Click(Icons(), "Wind");
             QTest::mouseDClick(Icons().viewport(), Qt::LeftButton, {}, Place(Icons(), "Wind"));
             Button(*Shop, "Buy").click();
         }},
    };
    for (const auto& [name, deal] : ways) {
        // Names the way that failed, since all of them fail inside ExpectDeal.
        SCOPED_TRACE(name);
        // Wind costs 30, so 165 becomes 135, and it joins Garbage as the second weapon. A drop on
        // Garbage counts as a drop on its shelf.
        ExpectDeal(deal, 135, 2);
    }
}

TEST_F(ShopTest, EachWayOfSellingReachesTheProfileOnOkAndNotOnCancel) {
    const TWays ways{
        {"button", [&] { PressOnItem("Garbage", "Sell"); }},
        {"menu", [&] { UseMenu(Tree(), "Garbage", "&Sell"); }},
        {"drag", [&] { Drag(Tree(), "Garbage", "Available Weapons"); }},
        {"Delete in the tree",
         [&] {
             Click(Tree(), "Garbage");
             QTest::keyClick(&Tree(), Qt::Key_Delete);
         }},
        {"Delete in the list",
         [&] {
             // Choosing the shelf makes the list show its items; only then can Garbage be clicked
             // there.
             Click(Tree(), "Installed Weapons");
             Click(Icons(), "Garbage");
             QTest::keyClick(&Icons(), Qt::Key_Delete);
         }},
    };
    for (const auto& [name, deal] : ways) {
        SCOPED_TRACE(name);
        // Garbage brings back its full price: 165 + 100 = 265, with no weapon left.
        ExpectDeal(deal, 265, 0);
    }
}

TEST_F(ShopTest, RefusedDealsChangeNothing) {
    ExpectDeal(
        [&] {
            // Both drops end on the shelf that the item came from.
            Drag(Tree(), "Garbage", "Installed Weapons");
            Drag(Tree(), "Wind", "Mutant");
            // Delete does nothing on a shelf heading, nor on a weapon that is not owned.
            for (const char* name : {"Installed Weapons", "Wind"}) {
                Click(Tree(), name);
                QTest::keyClick(&Tree(), Qt::Key_Delete);
            }
            Click(Tree(), "Installed Weapons");
            Click(Icons(), "Garbage");
            // Without a position the click lands in the middle of the list, away from Garbage, and
            // clears the selection.
            QTest::mouseClick(Icons().viewport(), Qt::LeftButton);  // on empty space
            QTest::keyClick(&Icons(), Qt::Key_Delete);

            // The deal runs once for Cancel and once for OK, so without this the message would be
            // counted twice.
            Boxes.Shown.clear();
            PressOnItem("Ball", "Buy");
        },
        165, 1);
    EXPECT_THAT(Boxes.Shown, ElementsAre("You do not have enough money to buy this item!"));
}

TEST_F(ShopTest, AMenuOffersWhatFitsAndLeavesAShownListInPlace) {
    Visit("&Defenses...", "Cancel", [&] {
        EXPECT_EQ(UseMenu(Tree(), "Acid", "&Buy"), QStringList{"&Buy"});
        EXPECT_TRUE(Icons().isVisible());
        EXPECT_EQ(Icons().model()->rowCount(), 9);

        Click(Tree(), "Recycle");
        // The right click has to move the selection from Recycle to Acid, or the price below would
        // be that of Recycle.
        EXPECT_EQ(UseMenu(Tree(), "Acid", ""),
                  (QStringList{"&Sell", "&Bullets", "-", "&Properties"}));
        EXPECT_EQ(Text(*Shop, "PriceLabel"), "$80 plus $75 from bullets");
    });
}

TEST_F(ShopTest, EachColumnRemembersItsDirectionFromVisitToVisit) {
    std::vector<std::string> firsts;
    // Column 1 is the price and column 0 the name. Prices start with the highest and names with A;
    // the second click on each, in a later visit, turns its order round. The direction must
    // outlive the dialog, as each visit opens a new one.
    for (const int column : {1, 0, 1, 0}) {
        Visit("&Weapons...", "Cancel", [&] {
            Button(*Shop, "Details").click();
            auto& list = Control<QTreeWidget>(*Shop, "DetailsView");
            // Aims 20 pixels into the column's header, wherever that column begins.
            QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {},
                              {list.header()->sectionViewportPosition(column) + 20, 5});
            firsts.push_back(list.topLevelItem(0)->text(column).toStdString());
        });
    }
    EXPECT_THAT(firsts, ElementsAre("500", "Ball", "25", "Wind"));
}

TEST_F(ShopTest, ALevelNeedsMoreMoneyThanItCosts) {
    // Level two costs 140 - 100 = 40. Exactly 40 is refused and the price stays at $100; 41 is
    // accepted and leaves 1. Buying an item is different, as it may take the last of the money.
    for (const int money : {40, 41}) {
        Settings().Player.Money = money;
        Visit("&Weapons...", "OK", [&] {
            InNextDialog([&](QDialog& levels) {
                EXPECT_EQ(Text(levels, "TheCost"), "0");
                // OK stays disabled while the current level is the one selected.
                EXPECT_FALSE(Button(levels, "OK").isEnabled());
                Button(levels, "Two").click();
                EXPECT_EQ(Text(levels, "TheCost"), "-40");
                Button(levels, "OK").click();
            });
            PressOnItem("Garbage", "Properties");
            EXPECT_EQ(Text(*Shop, "PriceLabel"), money == 40 ? "$100" : "$140");
        });
    }
    EXPECT_EQ(SavedConfig()->General.Player.Money, 1);
    EXPECT_EQ(SavedConfig()->FindWeapon(core::wiGarbage)->Level(), 2);
}

TEST_F(ShopTest, BulletsAreBoughtAsFarAsTheMoneyGoes) {
    // Recycle takes 105 and leaves 12. One bullet fewer gives back 5, making 17; Buy All then gets
    // three for 15, and the remaining 2 cannot pay for another. The charges go from 5 to 4 to 7.
    Settings().Player.Money = 117;
    Visit("&Defenses...", "OK", [&] {
        PressOnItem("Recycle", "Buy");
        // The Cancel round must undo everything, or the second round would not show $17 again.
        for (const char* last : {"Cancel", "OK"}) {
            InNextDialog([&](QDialog& bullets) {
                EXPECT_EQ(bullets.windowTitle(), "Bullets for Recycle");
                Control<QAbstractButton>(bullets, "Fewer").click();
                EXPECT_EQ(Text(bullets, "MoneyLabel"), "$17");
                Button(bullets, "&Buy All").click();
                Control<QAbstractButton>(bullets, "More").click();
                Button(bullets, "Automatic Billing").click();
                Button(bullets, last).click();
            });
            Button(*Shop, "Bullets").click();
        }
        EXPECT_EQ(Text(*Shop, "CashInHandLabel"), "$2");
    });
    const auto saved = SavedConfig();
    EXPECT_EQ(saved->FindDefense(core::wiGarbage)->Charges(), 7);
    EXPECT_FALSE(saved->FindDefense(core::wiGarbage)->AutoBuy());
    // Asking for one more bullet without the money is ignored without a message.
    EXPECT_THAT(Boxes.Shown, IsEmpty());
}

TEST_F(ShopTest, TheAcidDialogClearsKeysThatWillNotDo) {
    // `Kept` is what the editor holds after focus has left it, and `Clashes` tells whether a
    // message must appear. F12 is cleared silently, while Up and A are cleared with a message.
    struct TCase {
        Qt::Key Pressed;
        platform::TVirtualKey Kept;
        bool Clashes = false;
    };
    Visit("&Defenses...", "OK", [&] {
        InNextDialog([&](QDialog& acid) {
            // The editors check a key when they lose focus, so the dialog must really have it
            // first.
            ASSERT_TRUE(AwaitFocus(acid));
            auto& editor = Control<THotKeyEdit>(acid, "PrimaryHotKey");
            for (const TCase& each : std::vector<TCase>{{Qt::Key_F12, platform::vkNone},
                                                        {Qt::Key_Up, platform::vkNone, true},
                                                        {Qt::Key_A, platform::vkNone, true},
                                                        {Qt::Key_Return, platform::vkReturn},
                                                        {Qt::Key_F5, platform::FunctionKey(5)}}) {
                Boxes.Shown.clear();
                editor.setFocus();
                QApplication::sendPostedEvents();
                QTest::keyClick(&editor, each.Pressed);
                // Tab moves the focus on, which starts the check; the posted events must run
                // before its result can be seen.
                QTest::keyClick(&editor, Qt::Key_Tab);
                QApplication::sendPostedEvents();
                EXPECT_EQ(editor.Key(), each.Kept);
                EXPECT_EQ(Boxes.Shown.size(), each.Clashes ? 1U : 0U);
            }

            // OK checks an editor that was never left.
            QTest::keyClick(&Control<THotKeyEdit>(acid, "SecondaryHotKey"), Qt::Key_K);
            // K is refused and the dialog stays open, so Q can still be typed and accepted by a
            // second OK.
            Button(acid, "OK").click();
            EXPECT_THAT(Boxes.Shown, ElementsAre("The key just selected is already in use!"));
            QTest::keyClick(&Control<THotKeyEdit>(acid, "SecondaryHotKey"), Qt::Key_Q);
            Button(acid, "OK").click();
        });
        PressOnItem("Acid", "Buy");
        Button(*Shop, "Properties").click();
    });
    // F5 was the last key tried in the first editor, so that is the one saved.
    EXPECT_EQ(dynamic_cast<core::TAcidDefenseConfig&>(*SavedConfig()->FindDefense(core::wiAcid))
                  .GetKeys(),
              (core::TAcidKeys{platform::FunctionKey(5), 'Q'}));
}

TEST_F(ShopTest, TheAcidDialogWithoutAConfigurationShowsDefaultsAndCloses) {
    const TShellDialogContext context{Program.Core.CurrentStyle(), *Program.Resources, Boxes,
                                      Program.Tickers};
    TAcidDefenseForm acid(nullptr, context, Settings(), nullptr);
    EXPECT_EQ(Control<THotKeyEdit>(acid, "SecondaryHotKey").text(), "Num +");
    // Accepted directly, with no configuration to write the keys to.
    acid.accept();
    EXPECT_EQ(acid.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace shell
