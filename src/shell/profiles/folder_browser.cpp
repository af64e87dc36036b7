/*
 * Opens Qt's directory dialog at the home folder and returns the choice as UTF-8; the null string
 * of a cancelled dialog becomes an empty one.
 */
#include "shell/profiles/folder_browser.h"

#include <QDir>
#include <QFileDialog>

namespace shell {

std::string BrowseForFolder(QWidget* owner, const std::string& title) {
    return QFileDialog::getExistingDirectory(owner, QString::fromStdString(title), QDir::homePath())
        .toStdString();
}

}  // namespace shell
