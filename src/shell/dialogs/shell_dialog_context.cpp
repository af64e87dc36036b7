/*
 * Gives dialogs two shortcuts: an icon fetched from the current style and decoded, and a message
 * box of the information kind.
 */
#include "shell/dialogs/shell_dialog_context.h"

#include "core/styles/current_style.h"
#include "platform/desktop/images.h"

namespace shell {

QIcon TShellDialogContext::Icon(std::string_view name) const {
    return platform::DecodeIcon(Style.GetIcon(name, false));
}

void TShellDialogContext::Inform(const std::string& text) const {
    Boxes.Show(platform::TMessageKind::Information, text);
}

}  // namespace shell
