#pragma once

#include "platform/message_boxes.h"

namespace platform {

// Each box stands over the application's active window.
class TDesktopMessageBoxes final : public TMessageBoxes {
public:
    void Show(TMessageKind kind, const std::string& text) override;
    bool Confirm(const std::string& question) override;
};

}  // namespace platform
