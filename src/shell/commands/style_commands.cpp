#include "shell/commands/style_commands.h"

#include <algorithm>
#include <string>

#include "core/game/core.h"
#include "shell/window/game_form.h"

namespace shell {

using core::TStyleId;

// No message box may run, and let the window paint, between one style's end and the next's start.
void TStyleCommands::Select(std::optional<TStyleId> chosen) {
    std::optional<std::string> failure;
    for (const TStyleId style : Candidates(chosen)) {
        try {
            Core_.CurrentStyle().SelectStyle(style);
        } catch (const core::ELoadStyleError& error) {
            failure = failure.value_or(error.what());
            continue;
        }
        Adopt(style);
        if (failure) {
            Core_.Services().Messages.Show(platform::TMessageKind::Information, *failure);
        }
        return;
    }
    throw EInitializationError("No styles available");
}

// In the order in which they are tried.
std::vector<TStyleId> TStyleCommands::Candidates(std::optional<TStyleId> chosen) const {
    const auto stored = core::FindStyleByName(Core_.CurrentConfig()->General.StyleName);
    std::vector<TStyleId> styles(core::kStyleIds.begin(), core::kStyleIds.end());
    std::erase_if(styles, [&](TStyleId style) {
        return style != chosen && !Core_.CurrentStyle().IsAvailable(style);
    });
    for (const std::optional<TStyleId> preferred : {stored, chosen}) {
        std::stable_partition(styles.begin(), styles.end(),
                              [&](TStyleId style) { return style == preferred; });
    }
    return styles;
}

void TStyleCommands::Adopt(TStyleId style) {
    std::string& stored = Core_.CurrentConfig()->General.StyleName;
    if (core::FindStyleByName(stored) != style) {
        stored = StyleFacts(style).Name;
    }
    for (const TStyleId each : core::kStyleIds) {
        Form_.Menu().EnableStyle(each, Core_.CurrentStyle().IsAvailable(each));
    }
    Form_.Menu().CheckStyle(style);
    if (Core_.HasGame()) {
        Core_.Game().RecreateStylist();
        Form_.Repaint();
    }
}

}  // namespace shell
