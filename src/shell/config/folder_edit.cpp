#include "shell/config/folder_edit.h"

#include <utility>

#include <QKeyEvent>

#include "shell/controls/parts.h"
#include "shell/profiles/folder_browser.h"

namespace shell {

TFolderEdit::TFolderEdit(const TShellDialogContext& context, const TConfigFolder& folder)
    : Context_(context), Folder_(folder) {
    SetFolder(folder.ConfigFolder());
}

void TFolderEdit::SetFolder(std::string path) {
    FolderText_ = std::move(path);
    setText(ToQString(FolderText_));
}

// A relative path would name another folder whenever the game is started from elsewhere.
bool TFolderEdit::TakeText() {
    const std::optional<std::filesystem::path> location = Folder_.Locate(text().toStdString());
    std::error_code error;
    if (!location || !location->is_absolute() || !is_directory(*location, error)) {
        return false;
    }
    FolderText_ = text().toStdString();
    return true;
}

void TFolderEdit::ReportInvalidText() {
    setFocus();
    selectAll();
    Context_.Inform("The folder doesn't appear \rto be a valid folder.");
}

void TFolderEdit::Browse() {
    std::string path = BrowseForFolder(window(), "Browse for configuration files folder");
    if (!path.empty()) {
        SetFolder(std::move(path));
    }
}

void TFolderEdit::keyPressEvent(QKeyEvent* event) {
    const bool changed = text() != ToQString(FolderText_);
    if (changed && event->key() == Qt::Key_Escape) {
        SetFolder(FolderText_);
    } else if (changed && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (!TakeText()) {
            ReportInvalidText();
        }
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace shell
