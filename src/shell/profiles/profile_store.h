#pragma once

#include <string>

#include "core/game/game_window.h"
#include "core/settings/current_config.h"
#include "platform/message_boxes.h"
#include "shell/profiles/config_folder.h"
#include "shell/profiles/credentials.h"

namespace shell {

enum class TReadResult {
    Read,
    NoSuchFile,
    Denied,  // a wrong password or a damaged file
    LaterVersion,
};

// Moves the current player's settings between memory and the configuration folder. A name finds its
// profile in any letter case.
class TProfileStore final : public core::DProfileSaver {
public:
    TProfileStore(core::TCurrentConfig& currentConfig, TConfigFolder& folder,
                  platform::TMessageBoxes& boxes);

    // Only a profile that is read replaces the current settings.
    TReadResult ReadProfile(const TCredentials& credentials);
    void CreateNewPlayerConfig(const TCredentials& credentials);

    bool SaveCurrentConfig() override;

    // Refuses, telling the user, a folder in which saving would fail, or would overwrite somebody
    // else's profile.
    bool TakeChosenFolder(const std::string& path);

private:
    void ReportSaveFailure() const;

    core::TCurrentConfig& CurrentConfig_;
    TConfigFolder& Folder_;
    platform::TMessageBoxes& Boxes_;
};

}  // namespace shell
