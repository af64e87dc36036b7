#pragma once

#include <QPainterPath>

namespace assets {

// The temple's signs, as lines from -1 to 1 each way. The first eight are those of the pieces, by
// core::TUnitColour. Any number gives one.
QPainterPath Glyph(int number);

}  // namespace assets
