#pragma once

#include "assets/styles/style_art.h"

namespace assets {

// Classic's background: the steel front of an arcade cabinet with two screens under a lit marquee.
TLighting PaintArcadeCabinet(const TEasel& easel, const TStage& stage);

}  // namespace assets
