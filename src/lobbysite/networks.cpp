/*
 * Turns socket addresses into text, and the text of an address into the network that stands for
 * it. Both ways end in one call of inet_ntop, so equal addresses come out in one spelling however
 * they were written.
 */
#include "lobbysite/networks.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace lobbysite {
namespace {

constexpr size_t kIpv4NetworkBytes = 3;
constexpr size_t kIpv6NetworkBytes = 8;

// The buffer has room for the longest IPv6 text, so it serves IPv4 too. A failure gives an empty
// string, without the suffix.
std::string Text(int family, const void* address, std::string_view suffix = "") {
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(family, address, text.data(), text.size()) != nullptr
               ? std::string(text.data()) + std::string(suffix)
               : std::string();
}

}  // namespace

std::string AddressText(const sockaddr* address) {
    if (address != nullptr && address->sa_family == AF_INET) {
        return Text(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    }
    if (address != nullptr && address->sa_family == AF_INET6) {
        return Text(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    }
    return {};
}

std::string NetworkOf(std::string_view address) {
    std::string text(address);
    in_addr ipv4{};
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, text.c_str(), &ipv6) == 1) {
        if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
            std::copy_n(&ipv6.s6_addr[12], sizeof ipv4, reinterpret_cast<uint8_t*>(&ipv4));
        } else {
            // Clears the last 8 of the 16 bytes: 2001:db8:1:2:3:4:5:6 becomes "2001:db8:1:2::/64".
            std::fill(std::begin(ipv6.s6_addr) + kIpv6NetworkBytes, std::end(ipv6.s6_addr), 0);
            return Text(AF_INET6, &ipv6, "/64");
        }
    } else if (inet_pton(AF_INET, text.c_str(), &ipv4) != 1) {
        return text;
    }
    auto* const bytes = reinterpret_cast<uint8_t*>(&ipv4);
    std::fill(bytes + kIpv4NetworkBytes, bytes + sizeof ipv4, 0);
    return Text(AF_INET, &ipv4, "/24");
}

}  // namespace lobbysite
