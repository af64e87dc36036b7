#pragma once

#include <string>
#include <string_view>

namespace platform {

// The account of the person at the computer, with the settings that are kept for it alone.
class TUserAccount {
public:
    virtual ~TUserAccount() = default;

    // Empty when the system cannot tell.
    virtual std::string UserName() const = 0;

    // A key is a path with backslashes. Empty when the key or the value is missing.
    virtual std::string ReadString(std::string_view key, std::string_view name) const = 0;

    // Creates the key when needed. A store that cannot be written keeps nothing.
    virtual void WriteString(std::string_view key, std::string_view name,
                             std::string_view value) = 0;
};

}  // namespace platform
