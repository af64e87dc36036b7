#pragma once

#include "platform/system/user_account.h"

namespace platform {

// Keeps its values in the user's configuration folder. The key "\Software\Maker\Program\Rest" is
// the group "Rest" of the file "Maker/Program.conf".
class TDesktopAccount final : public TUserAccount {
public:
    std::string UserName() const override;
    std::string ReadString(std::string_view key, std::string_view name) const override;
    void WriteString(std::string_view key, std::string_view name, std::string_view value) override;
};

}  // namespace platform
