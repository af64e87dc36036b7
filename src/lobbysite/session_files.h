#pragma once

#include <string>

#include "lobbysite/battle.h"

namespace lobbysite {

// The texts of the files that make the launcher start the game as the host, and as a guest.
// `siteAddress` is the address at which the visitor's request arrived.
std::string HostSessionFile(const TBattle& battle, const std::string& siteAddress);
std::string GuestSessionFile(const TBattle& battle, const std::string& siteAddress);

}  // namespace lobbysite
