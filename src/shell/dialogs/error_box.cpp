/*
 * Shows an error in a modal box whose Help button opens the help finder while exec keeps running.
 */
#include "shell/dialogs/error_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/desktop/application.h"
#include "shell/help/help_viewer.h"

namespace shell {

void ShowErrorWithHelp(const std::string& text, THelpViewer& help) {
    QMessageBox box(QMessageBox::Critical, "Error", QString::fromStdString(text), QMessageBox::Ok);
    // Markup in the message is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the window's close button count as OK.
    box.setEscapeButton(QMessageBox::Ok);

    // Left connected, any button would close the box.
    QPushButton* helpButton = box.addButton(QMessageBox::Help);
    QObject::disconnect(helpButton, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(helpButton, &QPushButton::clicked, &box,
                     platform::Guarded([&help] { help.ShowFinder(); }));
    box.exec();
}

}  // namespace shell
