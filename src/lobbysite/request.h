#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lobbysite {

using TValues = std::multimap<std::string, std::string>;

// A request as the server has read it, whole.
struct TRequest {
    std::string Method;
    std::string Path;  // decoded, without the query
    TValues Query;     // decoded
    TValues Headers;   // by their names as sent
    std::string Body;

    // Dotted IPv4 addresses, and the port at which the request arrived.
    std::string RemoteAddress;
    std::string LocalAddress;
    int LocalPort = 0;
};

struct TAnswer {
    int Status = 200;
    std::string ContentType;
    std::string Body;
    // Instead of Body: bytes that outlive the server, which every connection sends from one place.
    std::string_view LastingBody;
    std::vector<std::pair<std::string, std::string>> Headers;
};

}  // namespace lobbysite
