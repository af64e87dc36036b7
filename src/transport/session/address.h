#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace transport {

using TIpAddress = uint32_t;  // IPv4, its first number in the top byte

constexpr TIpAddress kLoopback = 0x7F000001;

constexpr bool IsLoopback(TIpAddress ip) {
    return ip >> 24 == kLoopback >> 24;
}

struct TAddress {
    TIpAddress Ip = 0;
    uint16_t Port = 0;

    static void Fields(auto& io, auto& self) {
        io(self.Ip);
        io(self.Port);
    }
};

struct TPortRange {
    uint16_t First = 0;
    int Count = 0;

    std::vector<uint16_t> Ports() const;
};

// Takes a name or a dotted address, and may wait for a name server.
std::optional<TIpAddress> ResolveHost(const std::string& host);

// One for each network that this computer is on.
std::vector<TIpAddress> BroadcastAddresses();

}  // namespace transport
