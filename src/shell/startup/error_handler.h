#pragma once

#include <exception>
#include <functional>

#include "platform/message_boxes.h"
#include "platform/resource_library.h"

namespace shell {

// Takes every exception that no code caught, once a player has logged in.
class TGlobalErrorHandler {
public:
    struct TActions {
        std::function<void()> InterruptGame;
        std::function<void(const std::string& text)> ShowErrorWithHelp;
        std::function<void()> Terminate;
    };

    TGlobalErrorHandler(const platform::TResourceLibrary& programResources,
                        platform::TMessageBoxes& boxes, TActions actions);

    // Interrupts play. Exhausted resources or memory are reported and end the program; any other
    // exception, a descendant of theirs included, is dropped.
    void HandleException(const std::exception& error);

private:
    const platform::TResourceLibrary& ProgramResources_;
    platform::TMessageBoxes& Boxes_;
    TActions Actions_;
    bool Ending_ = false;
};

}  // namespace shell
