#pragma once

#include <string_view>

#include "transport/lobby/connection_settings.h"

namespace launcher {

// What the text of a session file asks of the game. Whatever it lacks has a default.
transport::TConnectionSettings ReadSessionFile(std::string_view text,
                                               std::string_view defaultHostAddress);

// Whether the battle would report to the site, as only the site's own files do. A file from
// anywhere else starts no battle.
bool IsFromSite(const transport::TConnectionSettings& settings, std::string_view siteRootUrl);

}  // namespace launcher
