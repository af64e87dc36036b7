#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_renderer.h"

namespace tests {

// Sets every character but the blank as a solid block, as high as the font, and records the texts.
class TFakeTextRenderer final : public platform::TTextRenderer {
public:
    static constexpr int kCharacterWidth = 4;

    struct TRendering {
        platform::TFont Font;
        std::string Text;
    };

    mutable std::vector<TRendering> Renderings;

    int TextWidth(const platform::TFont& font, std::string_view text) const override;
    platform::TTextMask Render(const platform::TFont& font, std::string_view text) const override;
};

}  // namespace tests
