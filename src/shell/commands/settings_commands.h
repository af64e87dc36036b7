#pragma once

#include <memory>
#include <string>

#include "core/settings/config.h"
#include "shell/commands/game_commands.h"
#include "shell/commands/style_commands.h"
#include "shell/profiles/profile_store.h"
#include "shell/window/main_menu.h"

namespace shell {

// Changes the player's settings, and has the game and the menus follow them.
class TSettingsCommands {
public:
    TSettingsCommands(core::TCore& core, TGameForm& form, TGameCommands& games,
                      TProfileStore& profiles, TConfigFolder& folder);

    // These two raise EInitializationError when not one style can be loaded.
    void CheckStyles() { Styles_.CheckStyles(); }
    void ChangeStyle(core::TStyleId style);

    void ChangeSkill(core::TSkill skill);
    void SwitchOption(TOption option, bool on);

    // The skill, the switches and the default mode.
    void ApplyMenuSettings();

    // Whether Music and Sound FX can be switched on.
    bool SoundAvailable() const;
    void UpdateMenu();

    // Takes over and saves what the configuration dialog hands back. Raises like CheckStyles.
    void ApplyConfiguration(std::unique_ptr<core::TConfig2> config, const std::string& folder);

private:
    core::TGeneralConfigInfo& Settings() const;

    core::TCore& Core_;
    TGameForm& Form_;
    TGameCommands& Games_;
    TProfileStore& Profiles_;
    TConfigFolder& Folder_;
    TStyleCommands Styles_;
};

}  // namespace shell
