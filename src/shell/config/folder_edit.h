#pragma once

#include <string>

#include <QLineEdit>

#include "shell/dialogs/shell_dialog_context.h"
#include "shell/profiles/config_folder.h"

namespace shell {

// Holds the path of the configuration folder. While its text is changed, Enter checks it and Esc
// puts the last good one back; otherwise both keys are the dialog's.
class TFolderEdit final : public QLineEdit {
public:
    TFolderEdit(const TShellDialogContext& context, const TConfigFolder& folder);

    const std::string& FolderText() const { return FolderText_; }

    // Makes the text the FolderText, when it names an existing folder.
    bool TakeText();
    void ReportInvalidText();
    void Browse();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetFolder(std::string path);

    const TShellDialogContext& Context_;
    const TConfigFolder& Folder_;
    std::string FolderText_;
};

}  // namespace shell
