#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QMenuBar>

#include "core/settings/general_config_info.h"
#include "core/tables/style_facts.h"
#include "shell/shop/shop_item.h"

namespace shell {

// One of the profile's switches.
using TOption = bool core::TGeneralConfigInfo::*;

// What the menu's items do.
struct TMenuHandlers {
    std::function<void(core::TGameMode)> ChooseMode;
    std::function<void()> NewXGame;
    std::function<void()> PauseGame;
    std::function<void()> HighScores;
    std::function<void()> Exit;
    std::function<void(core::TStyleId)> ChangeStyle;
    std::function<void(core::TSkill)> ChangeSkill;
    std::function<void(TOption, bool)> SwitchOption;
    std::function<void()> Configure;
    std::function<void(TShopPage)> Shop;
    std::function<void()> HelpTopics;
    std::function<void(int context)> Help;
    std::function<void()> About;
};

// The main window's menus. F1 over an item opens the help on it.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);

    void SetHandlers(TMenuHandlers handlers) { Handlers_ = std::move(handlers); }

    // The mode that the F2 item starts. With gmEmpty there is no such item.
    core::TGameMode NewXMode() const { return NewXMode_; }
    void SetNewXMode(core::TGameMode mode);

    // A style without an item is passed over.
    void EnableStyle(core::TStyleId style, bool enabled);
    void CheckStyle(core::TStyleId style);

    // Checks the skill and the switches. Music and Sound FX are off and grey without sound.
    void ShowSettings(const core::TGeneralConfigInfo& settings, bool soundAvailable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddGameMenu();
    void AddStyleMenu();
    void AddSkillMenu();
    void AddOptionsMenu();
    void AddShopMenu();
    void AddHelpMenu();

    // With the help context 0, a menu or an item has that of the menu that holds it.
    QMenu& AddMenu(QWidget& holder, const char* caption, int helpContext = 0);
    void AddOption(QMenu& menu, const char* caption, TOption option, int helpContext = 0);
    void AddTopic(QMenu& menu, const char* caption, int topic);
    template <typename THandler, typename... TArguments>
    QAction& AddItem(QMenu& menu, const char* caption, int helpContext, THandler handler,
                     TArguments... arguments);

    TMenuHandlers Handlers_;
    core::TGameMode NewXMode_ = core::gmEmpty;
    QAction* NewXItem_ = nullptr;
    std::map<core::TStyleId, QAction*> StyleItems_;
    std::map<core::TSkill, QAction*> SkillItems_;
    std::vector<std::pair<TOption, QAction*>> OptionItems_;
};

}  // namespace shell
