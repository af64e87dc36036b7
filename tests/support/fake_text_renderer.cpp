#include "tests/support/fake_text_renderer.h"

#include <cstdlib>

#include "platform/text.h"

namespace tests {

int TFakeTextRenderer::TextWidth(const platform::TFont&, std::string_view text) const {
    return static_cast<int>(platform::CharacterCount(text)) * kCharacterWidth;
}

platform::TTextMask TFakeTextRenderer::Render(const platform::TFont& font,
                                              std::string_view text) const {
    Renderings.push_back({font, std::string(text)});
    platform::TTextMask mask{.Size = {TextWidth(font, text), std::abs(font.Height)}};
    for (int y = 0; y < mask.Size.Height; ++y) {
        for (int x = 0; x < mask.Size.Width; ++x) {
            const size_t place = platform::CutToCharacters(text, x / kCharacterWidth).size();
            mask.Coverage.push_back(text[place] == ' ' ? 0 : 255);
        }
    }
    return mask;
}

}  // namespace tests
