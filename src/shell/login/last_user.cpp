/*
 * Keeps the last player's name as a string in the user's account, and falls back on the account's
 * own name when none is stored. Only that fallback is recased; a stored name comes back as it was
 * read.
 */
#include "shell/login/last_user.h"

#include "platform/text.h"

namespace shell {
namespace {

constexpr std::string_view kGameKey = R"(\Software\Veltran\Gravok Fracas\1.0)";
constexpr std::string_view kLastUser = "Last User";
constexpr size_t kLongestInitials = 3;

}  // namespace

std::string ReadLastUser(const platform::TUserAccount& account) {
    const std::string name = account.ReadString(kGameKey, kLastUser);
    return name.empty() ? NormalizeUserName(account.UserName()) : name;
}

void WriteLastUser(platform::TUserAccount& account, std::string_view name) {
    account.WriteString(kGameKey, kLastUser, name);
}

std::string NormalizeUserName(const std::string& name) {
    if (name != platform::ToLower(name) && name != platform::ToUpper(name)) {
        return name;
    }
    if (platform::CharacterCount(name) <= kLongestInitials) {
        return platform::ToUpper(name);
    }
    // The size of the first character is in bytes, so the rest begins after it even when it takes
    // several.
    const std::string_view first = platform::CutToCharacters(name, 1);
    return platform::ToUpper(first) + platform::ToLower(name.substr(first.size()));
}

}  // namespace shell
