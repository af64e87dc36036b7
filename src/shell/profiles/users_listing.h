#pragma once

#include <future>
#include <vector>

#include "core/settings/general_config_info.h"
#include "shell/profiles/config_folder.h"

namespace shell {

// Name, Money and Score of each profile, by name.
using TUsersList = std::vector<core::TPlayerConfigInfo>;

// Lists the folder's profiles on a thread of its own, leaving out those that are damaged or cannot
// be opened. `get` waits for the whole list.
std::future<TUsersList> StartUsersListing(const TConfigFolder& folder);

}  // namespace shell
