#include "platform/web_address.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/text.h"

namespace platform {
namespace {

constexpr int kLastPort = 65535;

struct TOrigin {
    std::string Scheme;
    std::string Host;
    int Port = 0;

    friend bool operator==(const TOrigin&, const TOrigin&) = default;
};

std::optional<int> PortOf(std::string_view digits) {
    int port = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    if (error != std::errc{} || end != digits.end() || port < 1 || port > kLastPort) {
        return std::nullopt;
    }
    return port;
}

bool IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') ||
               letter == '.' || letter == '-';
    });
}

// The authority ends at the first slash; whatever else could end it is no part of a host name.
std::optional<TOrigin> OriginOf(std::string_view address) {
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    TOrigin origin{.Scheme = ToLower(address.substr(0, schemeEnd))};
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::string authority = ToLower(rest.substr(0, rest.find('/')));
    const size_t colon = authority.find(':');
    origin.Host = authority.substr(0, colon);
    const std::optional<int> port = colon == std::string::npos
                                        ? (origin.Scheme == "https" ? 443 : 80)
                                        : PortOf(std::string_view(authority).substr(colon + 1));
    if ((origin.Scheme != "http" && origin.Scheme != "https") || !IsHostName(origin.Host) ||
        !port) {
        return std::nullopt;
    }
    origin.Port = *port;
    return origin;
}

}  // namespace

bool IsOnSite(std::string_view address, std::string_view siteRoot) {
    const std::optional<TOrigin> origin = OriginOf(address);
    return origin && origin == OriginOf(siteRoot);
}

}  // namespace platform
