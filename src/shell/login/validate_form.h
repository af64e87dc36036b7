#pragma once

#include "platform/message_boxes.h"
#include "shell/login/credentials_form.h"
#include "shell/profiles/credentials.h"

namespace shell {

// Has a new player type his password a second time.
class TValidateForm : public TCredentialsForm {
public:
    TValidateForm(const platform::TResourceLibrary& mainLibrary, platform::TMessageBoxes& boxes,
                  const TCredentials& typed);

    std::string Password() const;

    // The form stays open while the two passwords differ.
    void accept() override;

private:
    platform::TMessageBoxes& Boxes_;
    QLineEdit& Name_;
    QLineEdit& Password1_;
    QLineEdit& Password2_;
};

}  // namespace shell
