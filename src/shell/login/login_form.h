#pragma once

#include "platform/message_boxes.h"
#include "shell/login/credentials_form.h"
#include "shell/profiles/credentials.h"

namespace shell {

class TLoginForm : public TCredentialsForm {
public:
    TLoginForm(const platform::TResourceLibrary& mainLibrary, platform::TMessageBoxes& boxes,
               const std::string& offeredName);

    TCredentials Credentials() const;

    // The form stays open while the name is one that no profile can bear.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefuseName(const std::string& reason);

    platform::TMessageBoxes& Boxes_;
    QLineEdit& Name_;
    QLineEdit& Password_;
};

}  // namespace shell
