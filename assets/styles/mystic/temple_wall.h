#pragma once

#include "assets/styles/style_art.h"

namespace assets {

// Mystic's background: a torch-lit wall with a bull's head above each well and a shrine between.
TLighting PaintTempleWall(const TEasel& easel, const TStage& stage);

}  // namespace assets
