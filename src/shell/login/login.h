#pragma once

#include <optional>
#include <string>

#include "platform/message_boxes.h"
#include "shell/profiles/credentials.h"
#include "shell/profiles/profile_store.h"

namespace shell {

// The two questions of the login. Each answers nothing when the player cancels.
class DLoginForms {
public:
    virtual ~DLoginForms() = default;

    virtual std::optional<TCredentials> AskCredentials() = 0;

    // Has a new player type his password again, and answers with the one he settled on.
    virtual std::optional<std::string> NewPlayerDialog(const TCredentials& typed) = 0;
};

// Makes a stored or a new player's settings the current ones; false when the program should end
// instead. Preset credentials that open a profile log in without a question.
bool Login(TProfileStore& profiles, DLoginForms& forms, platform::TMessageBoxes& boxes,
           const std::optional<TCredentials>& preset);

}  // namespace shell
