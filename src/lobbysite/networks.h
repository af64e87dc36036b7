#pragma once

#include <string>
#include <string_view>

struct sockaddr;

namespace lobbysite {

// An address as text: dotted for IPv4, and IPv6's own form; empty for anything else.
std::string AddressText(const sockaddr* address);

// The network that holds an address, which one owner usually holds whole: its /24 for IPv4, its
// /64 for IPv6, as text such as "192.0.2.0/24". An IPv6 address that carries an IPv4 one counts
// as that. Text that is no address is its own network.
std::string NetworkOf(std::string_view address);

}  // namespace lobbysite
