/*
 * Resolves hosts, lists ports and finds broadcast addresses, turning the network byte order of
 * system structures into the host order of TIpAddress.
 */
#include "transport/session/address.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace transport {
namespace {

TIpAddress IpOf(const sockaddr* address) {
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

bool CanBroadcast(const ifaddrs& entry) {
    constexpr unsigned kFlags = IFF_UP | IFF_BROADCAST;
    // Both flags must be set, and the address is tested for null before its family is read, since
    // an interface may have none.
    return (entry.ifa_flags & kFlags) == kFlags && entry.ifa_addr != nullptr &&
           entry.ifa_netmask != nullptr && entry.ifa_addr->sa_family == AF_INET;
}

}  // namespace

std::vector<uint16_t> TPortRange::Ports() const {
    // Reckoned in int, as 65536 does not fit a uint16_t: First 65530 and Count 10 give an end of
    // 65536, so six ports.
    const int end = std::min(First + Count, std::numeric_limits<uint16_t>::max() + 1);
    std::vector<uint16_t> ports;
    for (int port = First; port < end; ++port) {
        ports.push_back(static_cast<uint16_t>(port));
    }
    return ports;
}

std::optional<TIpAddress> ResolveHost(const std::string& host) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        return std::nullopt;
    }
    return ntohl(address.host);
}

std::vector<TIpAddress> BroadcastAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    std::vector<TIpAddress> addresses;
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (CanBroadcast(*entry)) {
            // Sets all the host bits: 0x0A000105 with the mask 0xFFFFFF00 gives 0x0A0001FF.
            addresses.push_back(IpOf(entry->ifa_addr) | ~IpOf(entry->ifa_netmask));
        }
    }
    return addresses;
}

}  // namespace transport
