/*
 * Asks for a battle's password and closes as accepted only when the text matches the expected one.
 * A wrong entry leaves the dialog open for another try, without a limit on attempts; Cancel is the
 * way out without the password.
 */
#include "netbattle/dialogs/battle_password_form.h"

#include <utility>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/text.h"

namespace netbattle {
namespace {

constexpr int kEditWidth = 260;

}  // namespace

TBattlePasswForm::TBattlePasswForm(const TBattleDialogContext& context, std::string expected)
    : QDialog(&context.MainWindow),
      Boxes_(context.Boxes),
      Expected_(std::move(expected)),
      Edit_(new QLineEdit) {
    setWindowTitle("Battle Password");
    Edit_->setEchoMode(QLineEdit::Password);
    Edit_->setMinimumWidth(kEditWidth);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this connection reaches the override below and its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel("Enter Batlle Password:"));
    layout->addWidget(Edit_);
    layout->addWidget(buttons);
}

// Returning without a call to QDialog::accept is what keeps the dialog open. The wrong text is
// selected so that typing replaces it.
void TBattlePasswForm::accept() {
    if (platform::SameText(Edit_->text().toStdString(), Expected_)) {
        QDialog::accept();
        return;
    }
    Boxes_.Show(platform::TMessageKind::Information, "Invalid password! Access denied.");
    Edit_->selectAll();
    Edit_->setFocus();
}

}  // namespace netbattle
