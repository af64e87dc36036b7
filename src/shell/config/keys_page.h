#pragma once

#include <vector>

#include "core/settings/config.h"
#include "shell/controls/visual_control.h"
#include "shell/dialogs/shell_dialog_context.h"

namespace shell {

class THotKeyEdit;

// The two sets of keys that steer the pieces.
class TKeysPage final : public TVisualControl {
public:
    TKeysPage(const TShellDialogContext& context, core::TConfig2& working);

    // Whether every key is set, and is neither another one's nor an acid key.
    bool KeysAreSound() const { return FindFault() == nullptr; }

    // Tells of a clash, and gives the focus to the editor at fault. The page must be shown.
    void ReportFault();

private:
    QWidget* MakeGroup(const char* caption, core::TKeySet& keys);
    THotKeyEdit* FindFault() const;

    const TShellDialogContext& Context_;
    const core::TConfig2& Working_;
    std::vector<THotKeyEdit*> HotKeys_;  // as they stand on the page
};

}  // namespace shell
