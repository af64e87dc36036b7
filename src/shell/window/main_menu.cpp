/*
 * Builds the menu bar and routes its items to Handlers_. The Add...Menu methods fill one menu each
 * through shared helpers, which also store a help context in every item's data, where eventFilter
 * finds it on F1. Handlers_ is read when an item is triggered, so the handlers may be set after
 * construction, but an item chosen before its handler is set would call an empty std::function,
 * which throws. Later calls only change the marks, text and availability of items already built.
 */
#include "shell/window/main_menu.h"

#include <array>
#include <string_view>

#include <QActionGroup>
#include <QKeyEvent>

#include "platform/desktop/application.h"
#include "shell/help/help_contexts.h"

namespace shell {
namespace {

using core::TGeneralConfigInfo;
using core::TSkill;
using core::TStyleId;

// In place of a help context: that of the menu that holds the item.
constexpr int kInherited = 0;

template <typename TValue>
struct TChoice {
    // An ampersand marks the letter that picks the item from the keyboard.
    const char* Caption;
    TValue Value;
};

constexpr std::array kModeChoices{core::gmTraining, core::gmSelfAttack, core::gmHandToHand,
                                  core::gmNetworkBattle};

constexpr std::array<TChoice<TStyleId>, 3> kStyleChoices{{
    {"&Classic", TStyleId::Classic},
    {"&Digital", TStyleId::Digital},
    {"&Mystic", TStyleId::Mystic},
}};

constexpr std::array<TChoice<TSkill>, 4> kSkillChoices{{
    {"&Rookie", TSkill::Rookie},
    {"&Normal", TSkill::Normal},
    {"&Expert", TSkill::Expert},
    {"&Pro", TSkill::Pro},
}};

bool NeedsSound(TOption option) {
    return option == &TGeneralConfigInfo::Music || option == &TGeneralConfigInfo::SoundFX;
}

// An inherited context is copied at the time of the call, so the holding menu must have its own
// first. "&Classic", added with 0, gets kHelpStyles from the Style menu. The menu bar itself is no
// QMenu, so a 0 given there stays 0.
void SetHelpContext(QAction& item, const QWidget& holder, int helpContext) {
    const auto* menu = qobject_cast<const QMenu*>(&holder);
    item.setData(helpContext == kInherited && menu != nullptr ? menu->menuAction()->data()
                                                              : QVariant(helpContext));
}

void SetShortcut(QAction& item, const QKeySequence& keys) {
    item.setShortcut(keys);
    // Otherwise holding F2 down would trigger its item again and again.
    item.setAutoRepeat(false);
}

// An action group is exclusive by default, so checking one item clears the others.
QAction* MakeRadioItem(QAction& item, QActionGroup& group) {
    item.setCheckable(true);
    return group.addAction(&item);
}

}  // namespace

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    // A menu bar that the desktop shows elsewhere would keep its shortcuts on the play screen.
    setNativeMenuBar(false);
    AddGameMenu();
    AddStyleMenu();
    AddSkillMenu();
    AddOptionsMenu();
    AddShopMenu();
    AddHelpMenu();
    // Has to follow AddGameMenu, which creates the NewXItem_ that this changes.
    SetNewXMode(core::gmEmpty);
}

void TMainMenu::SetNewXMode(core::TGameMode mode) {
    NewXMode_ = mode;
    // A hidden action's shortcut is off as well, so F2 does nothing while the mode is gmEmpty.
    NewXItem_->setVisible(mode != core::gmEmpty);
    const std::string_view item = core::ModeRules(mode).NewGameItem;
    // The length is passed along because a string_view need not end in a null character.
    NewXItem_->setText(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
}

void TMainMenu::EnableStyle(TStyleId style, bool enabled) {
    if (const auto item = StyleItems_.find(style); item != StyleItems_.end()) {
        item->second->setEnabled(enabled);
    }
}

void TMainMenu::CheckStyle(TStyleId style) {
    for (const auto& [itemStyle, item] : StyleItems_) {
        item->setChecked(itemStyle == style);
    }
}

void TMainMenu::ShowSettings(const TGeneralConfigInfo& settings, bool soundAvailable) {
    // Unlike the style methods, this does not pass over a value without an item: `at` throws.
    // Setting a check mark emits toggled but not triggered, and only triggered is connected, so
    // showing the settings calls no handler.
    SkillItems_.at(settings.Skill)->setChecked(true);
    for (const auto& [option, item] : OptionItems_) {
        // Without sound, a profile with Music on shows a grey, unchecked item, while the profile
        // itself keeps its value.
        const bool enabled = soundAvailable || !NeedsSound(option);
        item->setEnabled(enabled);
        item->setChecked(enabled && settings.*option);
    }
}

// The filter sits on every menu that AddMenu makes, because an open popup gets the key presses
// rather than the menu bar. Other events, and other keys, pass through.
bool TMainMenu::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
        return QMenuBar::eventFilter(watched, event);
    }
    // With nothing highlighted, the help is that of the open menu itself.
    const QAction* item =
        menu->activeAction() != nullptr ? menu->activeAction() : menu->menuAction();
    // Read before the popups close, since closing a menu clears its active item.
    const int context = item->data().toInt();
    // Closes nested menus from the innermost outwards, so that none still holds the input when the
    // help opens.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    Handlers_.Help(context);
    return true;
}

void TMainMenu::AddGameMenu() {
    QMenu& menu = AddMenu(*this, "&Game", kHelpContents);
    QMenu& modes = AddMenu(menu, "&New", kHelpPlaying);
    for (const core::TGameMode mode : kModeChoices) {
        AddItem(modes, core::ModeRules(mode).ChoiceItem, kInherited, &TMenuHandlers::ChooseMode,
                mode);
    }
    // The caption is replaced by SetNewXMode, which the constructor calls once the menus are
    // built.
    NewXItem_ = &AddItem(menu, "New X Game", kInherited, &TMenuHandlers::NewXGame);
    SetShortcut(*NewXItem_, Qt::Key_F2);
    SetShortcut(AddItem(menu, "&Pause Game", kHelpPlaying, &TMenuHandlers::PauseGame), Qt::Key_F3);

    // It only names the key: no game runs while the menu shows.
    SetHelpContext(*menu.addAction("&Abort Game\tEsc"), menu, kHelpPlaying);
    menu.addSeparator();
    AddItem(menu, "&High Scores...", kHelpHighScores, &TMenuHandlers::HighScores);
    menu.addSeparator();
    SetShortcut(AddItem(menu, "E&xit", kInherited, &TMenuHandlers::Exit), Qt::ALT | Qt::Key_F4);
}

void TMainMenu::AddStyleMenu() {
    QMenu& menu = AddMenu(*this, "&Style", kHelpStyles);
    auto* group = new QActionGroup(this);
    for (const auto& [caption, style] : kStyleChoices) {
        StyleItems_[style] = MakeRadioItem(
            AddItem(menu, caption, kInherited, &TMenuHandlers::ChangeStyle, style), *group);
    }
}

void TMainMenu::AddSkillMenu() {
    QMenu& menu = AddMenu(*this, "S&kill", kHelpSkill);
    auto* group = new QActionGroup(this);
    for (const auto& [caption, skill] : kSkillChoices) {
        SkillItems_[skill] = MakeRadioItem(
            AddItem(menu, caption, kInherited, &TMenuHandlers::ChangeSkill, skill), *group);
    }
    menu.addSeparator();
    // Although it stands in this menu, the switch is kept in OptionItems_, and ShowSettings
    // updates it with the others.
    AddOption(menu, "Enable Defenses", &TGeneralConfigInfo::EnableDefenses);
}

void TMainMenu::AddOptionsMenu() {
    QMenu& menu = AddMenu(*this, "&Options", kHelpOptions);
    AddOption(menu, "M&usic", &TGeneralConfigInfo::Music, kHelpConfiguring);
    AddOption(menu, "&Sound FX", &TGeneralConfigInfo::SoundFX, kHelpConfiguring);
    menu.addSeparator();
    AddOption(menu, "Track &High Scores", &TGeneralConfigInfo::TrackHighScores);
    menu.addSeparator();
    AddItem(menu, "&Configure...", kInherited, &TMenuHandlers::Configure);
}

void TMainMenu::AddShopMenu() {
    QMenu& menu = AddMenu(*this, "Sho&p", kHelpShop);
    AddItem(menu, "&Weapons...", kInherited, &TMenuHandlers::Shop, TShopPage::Weapons);
    AddItem(menu, "&Defenses...", kInherited, &TMenuHandlers::Shop, TShopPage::Defenses);
}

void TMainMenu::AddHelpMenu() {
    QMenu& menu = AddMenu(*this, "&Help!", kHelpContents);
    AddItem(menu, "Help &Topics", kInherited, &TMenuHandlers::HelpTopics);

    QMenu& howTo = AddMenu(menu, "&How To ");
    AddTopic(howTo, "&Play", kHelpPlaying);
    AddTopic(howTo, "Configure the &Game", kHelpConfiguring);
    AddTopic(howTo, "&Configure a Weapon or Defense", kHelpConfiguringWeapons);
    AddTopic(howTo, "Change the configuration &folder", kHelpChangingFolder);

    QMenu& troubles = AddMenu(menu, "&Troubleshooting");
    AddTopic(troubles, "My &configuration settings are not saved", kHelpSettingsNotSaved);
    AddTopic(troubles, "I have forgotten my &password", kHelpForgottenPassword);

    menu.addSeparator();
    AddItem(menu, "&About Gravok Fracas...", kInherited, &TMenuHandlers::About);
}

// The context is stored before the menu is returned, so that items added to it can inherit it. The
// holder owns the menu.
QMenu& TMainMenu::AddMenu(QWidget& holder, const char* caption, int helpContext) {
    auto* menu = new QMenu(caption, &holder);
    holder.addAction(menu->menuAction());
    SetHelpContext(*menu->menuAction(), holder, helpContext);
    menu->installEventFilter(this);
    return *menu;
}

void TMainMenu::AddOption(QMenu& menu, const char* caption, TOption option, int helpContext) {
    QAction* item = menu.addAction(caption);
    SetHelpContext(*item, menu, helpContext);
    item->setCheckable(true);
    // A checkable action changes its mark before it emits triggered, so isChecked already gives
    // the new state.
    connect(item, &QAction::triggered, this,
            platform::Guarded([=, this] { Handlers_.SwitchOption(option, item->isChecked()); }));
    OptionItems_.emplace_back(option, item);
}

void TMainMenu::AddTopic(QMenu& menu, const char* caption, int topic) {
    // The topic serves twice, as the F1 context and as the handler's argument, so a click and F1
    // lead to the same help.
    AddItem(menu, caption, topic, &TMenuHandlers::Help, topic);
}

// The handler is a pointer to a member of TMenuHandlers, and the arguments are copied into the
// connection. With &TMenuHandlers::ChangeSkill and TSkill::Pro, a click calls
// Handlers_.ChangeSkill(TSkill::Pro).
template <typename THandler, typename... TArguments>
QAction& TMainMenu::AddItem(QMenu& menu, const char* caption, int helpContext, THandler handler,
                            TArguments... arguments) {
    QAction* item = menu.addAction(caption);
    SetHelpContext(*item, menu, helpContext);
    connect(item, &QAction::triggered, this,
            platform::Guarded([=, this] { (Handlers_.*handler)(arguments...); }));
    return *item;
}

}  // namespace shell
