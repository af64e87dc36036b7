#pragma once

#include <string>

#include "shell/controls/visual_control.h"
#include "shell/dialogs/shell_dialog_context.h"

namespace shell {

// Chooses one of the styles whose library is present, with a preview.
class TStylePage final : public TVisualControl {
public:
    TStylePage(const TShellDialogContext& context, std::string& styleName);

private:
    QLayout* MakeButtons(std::string& styleName);
    void ShowPreview(const std::string& name);

    const TShellDialogContext& Context_;
    QLabel* PreviewImage_ = Named("PreviewImage", new QLabel);
};

}  // namespace shell
