#pragma once

#include <string>

#include "lobbysite/battle.h"

namespace lobbysite {

// How one visitor has reached the site.
struct TRoute {
    std::string Authority;    // the site's host and port, as the visitor wrote them
    std::string SiteAddress;  // the address at which the request arrived
};

// The texts of the files that make the launcher start the game as the host, and as a guest.
std::string HostSessionFile(const TBattle& battle, const TRoute& route);
std::string GuestSessionFile(const TBattle& battle, const TRoute& route);

}  // namespace lobbysite
