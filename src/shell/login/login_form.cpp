/*
 * Asks for a name and a password side by side, and closes as accepted only when the name can serve
 * as a profile's file name. The Ok sign and Enter reach that check through the base class, and a
 * refusal returns the focus to the name with its text selected.
 */
#include "shell/login/login_form.h"

#include <QLineEdit>

namespace shell {

TLoginForm::TLoginForm(const platform::TResourceLibrary& mainLibrary,
                       platform::TMessageBoxes& boxes, const std::string& offeredName)
    : TCredentialsForm(mainLibrary, "Gravok Fracas - Login", "LoginPicture"),
      Boxes_(boxes),
      Name_(AddField("Sign", "Name", {.Column = 0})),
      Password_(AddPasswordField("Password", "Password", {.Column = 1})) {
    Name_.setText(QString::fromStdString(offeredName));
}

TCredentials TLoginForm::Credentials() const {
    return {Name_.text().toStdString(), Password_.text().toStdString()};
}

void TLoginForm::accept() {
    // IsValidPlayerName would refuse an empty name as well; testing it first gives it a message of
    // its own.
    if (Name_.text().isEmpty()) {
        RefuseName("Don't you have a name?. Gravok Fracas do not accept unidentified persons.");
    } else if (!IsValidPlayerName(Credentials().Name)) {
        RefuseName(
            "Your settings are kept in a file that bears your name, so it cannot hold a slash, a "
            "backslash or a control character, and cannot be \".\", \"..\" or only blanks.");
    } else {
        TCredentialsForm::accept();
    }
}

// After a refusal the old password is selected, so that typing replaces it.
void TLoginForm::showEvent(QShowEvent* event) {
    // The focus then goes to what is still to be typed: the password when a name is there, else
    // the name.
    TCredentialsForm::showEvent(event);
    (Name_.text().isEmpty() ? Name_ : Password_).setFocus();
    Password_.selectAll();
}

void TLoginForm::RefuseName(const std::string& reason) {
    Boxes_.Show(platform::TMessageKind::Information, reason);
    Name_.setFocus();
    Name_.selectAll();
}

}  // namespace shell
