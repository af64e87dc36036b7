#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/colors.h"
#include "platform/geometry.h"

namespace platform {

struct TFont {
    std::string Name;  // empty for the desktop's font
    int Height = -11;  // in pixels: of the characters when negative, of a line when positive
    TColor Color = clBlack;
    bool Bold = false;

    friend bool operator==(const TFont&, const TFont&) = default;
};

// One line of text as a picture: per pixel, from the top row down, how much of it is ink (0..255).
struct TTextMask {
    TSize Size;
    TBytes Coverage;
};

// Sets single lines of plain text.
class TTextRenderer {
public:
    virtual ~TTextRenderer() = default;

    virtual int TextWidth(const TFont& font, std::string_view text) const = 0;
    virtual TTextMask Render(const TFont& font, std::string_view text) const = 0;
};

}  // namespace platform
