#pragma once

#include <string>

#include "shell/controls/visual_control.h"
#include "shell/dialogs/dialog_context.h"

namespace shell {

// Chooses one of the styles whose library is present, with a preview.
class TStylePage final : public TVisualControl {
public:
    TStylePage(const TDialogContext& context, std::string& styleName);

private:
    QLayout* MakeButtons(std::string& styleName);
    void ShowPreview(const std::string& name);

    const TDialogContext& Context_;
    QLabel* PreviewImage_ = Named("PreviewImage", new QLabel);
};

}  // namespace shell
