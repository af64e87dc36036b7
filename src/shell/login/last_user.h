#pragma once

#include <string>
#include <string_view>

#include "platform/system/user_account.h"

namespace shell {

// The name that the login offers: the last player's, or else the account's.
std::string ReadLastUser(const platform::TUserAccount& account);

void WriteLastUser(platform::TUserAccount& account, std::string_view name);

// "JOHN" and "john" give "John", "al" gives "AL", and "McKay" stays as it is.
std::string NormalizeUserName(const std::string& name);

}  // namespace shell
