#pragma once

#include "media/animation/fli_decoder.h"

namespace media {

// The decoder that paints. A chunk that is not a frame raises EFlicError; damage inside a frame
// only leaves it partly painted.
class TFliPlayer final : public TFliDecoder {
protected:
    void ProcessFrame() override;
};

}  // namespace media
