#pragma once

#include <string>

namespace shell {

class THelpViewer;

// A modal error box that stays open, whatever help is asked for, until OK is pressed.
void ShowErrorWithHelp(const std::string& text, THelpViewer& help);

}  // namespace shell
