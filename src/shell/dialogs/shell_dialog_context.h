#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QIcon>

#include "media/timing/ticker_factory.h"
#include "platform/message_boxes.h"
#include "platform/resource_library.h"

namespace core {
class TCurrentStyle;
}

namespace shell {

// What the shop, the configuration and the score dialogs use of the program around them.
struct TShellDialogContext {
    const core::TCurrentStyle& Style;
    const platform::TResourceLibrary& ProgramResources;
    platform::TMessageBoxes& Boxes;
    media::TTickerFactory& Tickers;
    std::function<void(int helpContext)> ShowHelp;

    // From the main library. Raises EOutOfResources.
    QIcon Icon(std::string_view name) const;

    void Inform(const std::string& text) const;
};

}  // namespace shell
