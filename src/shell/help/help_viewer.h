#pragma once

#include <filesystem>
#include <memory>

#include <QPointer>

#include "platform/message_boxes.h"

namespace shell {

class THelpBook;
class THelpWindow;

// The game's help, in a window that can be used beside a modal dialog too. The file is read when
// help is first asked for; if it is missing or damaged, a message says so.
class THelpViewer {
public:
    THelpViewer(std::filesystem::path helpFile, platform::TMessageBoxes& messageBoxes);
    ~THelpViewer();

    void ShowContext(int context);
    void ShowFinder();

private:
    // False when there is no help to show.
    bool Prepare();

    std::filesystem::path HelpFile_;
    platform::TMessageBoxes& MessageBoxes_;
    std::unique_ptr<THelpBook> Book_;
    QPointer<THelpWindow> Window_;  // ends with the dialog that it was opened from, if any
};

}  // namespace shell
