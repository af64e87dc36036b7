/*
 * Shows the typed name and password again beside an empty field for the second typing, and accepts
 * only when both passwords agree. The first password can still be edited, so Password() may differ
 * from the one the form was given.
 */
#include "shell/login/validate_form.h"

#include <QLineEdit>

namespace shell {

TValidateForm::TValidateForm(const platform::TResourceLibrary& mainLibrary,
                             platform::TMessageBoxes& boxes, const TCredentials& typed)
    : TCredentialsForm(mainLibrary, "Gravok Fracas - New Player", "NewPlayerPicture"),
      Boxes_(boxes),
      Name_(AddField("Sign", "Name", {.Column = 0})),
      Password1_(AddPasswordField("Password", "Password", {.Column = 1})),
      Password2_(AddPasswordField("Retype", "Retype the password", {.Row = 1, .Column = 1})) {
    Name_.setText(QString::fromStdString(typed.Name));
    Name_.setReadOnly(true);
    // Keeps Tab and clicks from reaching the name; a click on its sign is stopped by the read-only
    // test in AddField.
    Name_.setFocusPolicy(Qt::NoFocus);
    Password1_.setText(QString::fromStdString(typed.Password));
    Password2_.setFocus();
}

std::string TValidateForm::Password() const {
    return Password1_.text().toStdString();
}

void TValidateForm::accept() {
    if (Password1_.text() == Password2_.text()) {
        TCredentialsForm::accept();
        return;
    }
    Boxes_.Show(platform::TMessageKind::Information, "Passwords do not match");
    Password2_.setFocus();
    Password2_.selectAll();
}

}  // namespace shell
