#pragma once

#include <memory>

#include "platform/resource_library.h"
#include "shell/login/login.h"

namespace shell {

class TLoginForm;

// Asks the login's questions in windows. The login form is made when it is first needed, and keeps
// what was typed from one question to the next.
class TLoginForms final : public DLoginForms {
public:
    TLoginForms(const platform::TResourceLibrary& mainLibrary, platform::TMessageBoxes& boxes,
                std::string offeredName);
    ~TLoginForms() override;

    std::optional<TCredentials> AskCredentials() override;
    std::optional<std::string> NewPlayerDialog(const TCredentials& typed) override;

private:
    const platform::TResourceLibrary& MainLibrary_;
    platform::TMessageBoxes& Boxes_;
    std::string OfferedName_;
    std::unique_ptr<TLoginForm> LoginForm_;
};

}  // namespace shell
