#pragma once

#include <string>

class QWidget;

namespace shell {

// Lets the user pick a folder of the file system. Empty when he cancels.
std::string BrowseForFolder(QWidget* owner, const std::string& title);

}  // namespace shell
