#pragma once

#include <string_view>

namespace platform {

// Whether a request for `address` reaches the site whose root is `siteRoot`: both are http or
// https addresses with the same scheme, host and port, the port a scheme's usual one when not
// given. Only a plain host name or IPv4 address counts as a host, with neither user nor password,
// since the parsers of other programs part ways over the rest.
bool IsOnSite(std::string_view address, std::string_view siteRoot);

}  // namespace platform
