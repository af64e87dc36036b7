#pragma once

#include "assets/styles/style_art.h"

namespace assets {

// EatMe's background: a laid picnic table from above, with a baking tray for each well.
TLighting PaintPicnicTable(const TEasel& easel, const TStage& stage);

}  // namespace assets
