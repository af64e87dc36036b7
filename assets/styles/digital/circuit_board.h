#pragma once

#include "assets/styles/style_art.h"

namespace assets {

// Digital's background: a circuit board at night, with a display for each well.
TLighting PaintCircuitBoard(const TEasel& easel, const TStage& stage);

}  // namespace assets
