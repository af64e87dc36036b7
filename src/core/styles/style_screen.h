#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/tables/style_layout.h"
#include "platform/colors.h"

namespace core {

// A text on the main window. It leaves the window when it is destroyed.
class DLabel {
public:
    virtual ~DLabel() = default;

    // Plain text: it may hold a peer's name.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetColour(platform::TColor colour) = 0;

    // Above the paint boxes and the other labels.
    virtual void BringToFront() = 0;
};

// The main window, as a place for a style's labels.
class DStyleScreen {
public:
    virtual ~DStyleScreen() = default;

    // The window's font, which the labels made from now on start from.
    virtual void SetFontName(std::string_view name) = 0;

    // An empty, transparent, word-wrapped label.
    virtual std::unique_ptr<DLabel> SetUpLabel(const TLabelInfo& info, bool bold) = 0;
};

}  // namespace core
