#include "shell/commands/settings_commands.h"

#include <utility>

#include "core/game/core.h"
#include "shell/window/game_form.h"

namespace shell {

TSettingsCommands::TSettingsCommands(core::TCore& core, TGameForm& form, TGameCommands& games,
                                     TProfileStore& profiles, TConfigFolder& folder)
    : Core_(core),
      Form_(form),
      Games_(games),
      Profiles_(profiles),
      Folder_(folder),
      Styles_(core, form) {}

core::TGeneralConfigInfo& TSettingsCommands::Settings() const {
    return Core_.CurrentConfig()->General;
}

void TSettingsCommands::ChangeStyle(core::TStyleId style) {
    Styles_.ChangeStyle(style);
    UpdateMenu();
}

void TSettingsCommands::ChangeSkill(core::TSkill skill) {
    Settings().Skill = skill;
    Core_.Game().SetSkill(skill);
}

void TSettingsCommands::SwitchOption(TOption option, bool on) {
    Settings().*option = on;
}

// A network battle is only ever organised on request.
void TSettingsCommands::ApplyMenuSettings() {
    Core_.Game().SetSkill(Settings().Skill);
    UpdateMenu();
    const core::TGameMode mode = Settings().DefaultMode;
    Form_.Menu().SetNewXMode(mode);
    if (core::ModeRules(mode).Local) {
        Games_.SetGameMode(mode);
    }
}

bool TSettingsCommands::SoundAvailable() const {
    const media::TSoundManager& sounds = Core_.Services().Sounds;
    return sounds.EngineStarted() && sounds.Enabled();
}

void TSettingsCommands::UpdateMenu() {
    Form_.Menu().ShowSettings(Settings(), SoundAvailable());
}

void TSettingsCommands::ApplyConfiguration(std::unique_ptr<core::TConfig2> config,
                                           const std::string& folder) {
    Profiles_.TakeChosenFolder(folder);
    Core_.CurrentConfig().Replace(std::move(config));
    CheckStyles();
    ApplyMenuSettings();
    Profiles_.SaveCurrentConfig();
    Folder_.WritePointerFile();
}

}  // namespace shell
