#pragma once

#include <array>

#include "shell/controls/visual_control.h"
#include "shell/dialogs/shell_dialog_context.h"
#include "shell/profiles/users_listing.h"

namespace shell {

// How the next click on "Name", "Score" and "Money" sorts. It lasts for the program's run.
struct TStatusSorting {
    std::array<Qt::SortOrder, 3> NextOrders{Qt::DescendingOrder, Qt::DescendingOrder,
                                            Qt::DescendingOrder};
};

// Everybody who has a profile in the configuration folder, and the player even if he has none yet.
class TStatusPage final : public TVisualControl {
public:
    TStatusPage(const TShellDialogContext& context, TStatusSorting& sorting, TUsersList users,
                const core::TPlayerConfigInfo& player);
};

}  // namespace shell
