#pragma once

#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/message_boxes.h"
#include "platform/resource_library.h"

class QWidget;

namespace netbattle {

// What the network battle's windows use of the program around them.
struct TBattleDialogContext {
    QWidget& MainWindow;
    const platform::TResourceLibrary& MainLibrary;
    const platform::TDisplay& Display;
    platform::TMessageBoxes& Boxes;

    // Starts the companion browser on a page of the site; false when it cannot be started.
    std::function<bool(const std::string& page)> StartBrowser;
};

// The panel at the left of a dialog. A palette screen gets the picture's 256-colour form.
QWidget* MakePicturePanel(const TBattleDialogContext& context, const std::string& picture);

// Minimises, or restores, all of the program's windows together.
void SetApplicationMinimized(bool minimized);

}  // namespace netbattle
