#pragma once

#include <string>
#include <string_view>

namespace shell {

struct TCredentials {
    std::string Name;
    std::string Password;
};

// Whether a profile can bear the name: it must make a file name that stays inside the folder.
bool IsValidPlayerName(std::string_view name);

}  // namespace shell
