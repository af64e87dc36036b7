/*
 * Declares a dialog that shows the program's notices and can start its web browser from a folder
 * that it keeps.
 */
#pragma once

#include <filesystem>
#include <string>

#include <QDialog>

#include "platform/message_boxes.h"
#include "platform/resource_library.h"

namespace shell {

class TAboutDlg : public QDialog {
public:
    TAboutDlg(QWidget* parent, const platform::TResourceLibrary& mainLibrary,
              const std::string& siteAddress, std::filesystem::path programFolder,
              platform::TMessageBoxes& boxes);

private:
    QWidget* MakeSiteLabel(const std::string& siteAddress);
    void SiteLabelClick();

    std::filesystem::path ProgramFolder_;
    // Borrowed, so it must outlive the dialog.
    platform::TMessageBoxes& Boxes_;
};

}  // namespace shell
