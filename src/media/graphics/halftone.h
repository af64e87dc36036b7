#pragma once

#include <cstdint>
#include <span>

#include "media/graphics/palettes.h"
#include "platform/colors.h"

// The all-purpose palette: a colour cube of six levels a side, the twenty colours that a palette
// screen reserves, and greys.
namespace media {

const TLogPalette& HalftoneLogPalette();
const platform::TColorTable& HalftoneRgbQuads();
void CopyHalftoneColors(int count, std::span<platform::TRgbQuad> dest);

// The 8 x 8 ordered dither of a colour at a place; `x` and `y` are not negative.
uint8_t HalftoneDitherIndex(int x, int y, platform::TRgbQuad color);

}  // namespace media
