#pragma once

#include <string_view>

#include "platform/text_renderer.h"

class QFont;

namespace platform {

// The installed font that comes closest, at the same height in pixels.
QFont ToQtFont(const TFont& font);

// Needs the application object.
class TDesktopTextRenderer final : public TTextRenderer {
public:
    int TextWidth(const TFont& font, std::string_view text) const override;
    TTextMask Render(const TFont& font, std::string_view text) const override;
};

}  // namespace platform
