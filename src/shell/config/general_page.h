#pragma once

#include <QWidget>

#include "core/settings/general_config_info.h"
#include "shell/config/folder_edit.h"

namespace shell {

// The default mode, the targeting strategy, the skill, the switches and the configuration folder.
class TGeneralPage final : public QWidget {
public:
    TGeneralPage(const TShellDialogContext& context, core::TGeneralConfigInfo& settings,
                 const TConfigFolder& folder, bool soundAvailable);

    TFolderEdit& FolderEdit() const { return *FolderEdit_; }

private:
    QWidget* MakeModes();
    QWidget* MakeTargeting(const platform::TResourceLibrary& texts);
    QWidget* MakeSkill();
    QWidget* MakeSound(bool available);
    QLayout* MakeFolderRow(bool changeable);

    core::TGeneralConfigInfo& Settings_;
    TFolderEdit* FolderEdit_;
};

}  // namespace shell
