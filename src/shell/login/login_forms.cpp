/*
 * Answers each question by running a modal dialog, and turns a rejected one into an empty answer.
 * The new-player form is built from the typed credentials for a single call and then dropped.
 */
#include "shell/login/login_forms.h"

#include <utility>

#include "shell/login/login_form.h"
#include "shell/login/validate_form.h"

namespace shell {

TLoginForms::TLoginForms(const platform::TResourceLibrary& mainLibrary,
                         platform::TMessageBoxes& boxes, std::string offeredName)
    : MainLibrary_(mainLibrary), Boxes_(boxes), OfferedName_(std::move(offeredName)) {}

// Defined here because the unique_ptr can delete a TLoginForm only where that type is complete.
TLoginForms::~TLoginForms() = default;

std::optional<TCredentials> TLoginForms::AskCredentials() {
    if (!LoginForm_) {
        LoginForm_ = std::make_unique<TLoginForm>(MainLibrary_, Boxes_, OfferedName_);
    }
    if (LoginForm_->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return LoginForm_->Credentials();
}

std::optional<std::string> TLoginForms::NewPlayerDialog(const TCredentials& typed) {
    TValidateForm form(MainLibrary_, Boxes_, typed);
    if (form.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return form.Password();
}

}  // namespace shell
