#pragma once

#include <span>

#include <QImage>

#include "platform/bytes.h"

namespace assets {

// A looping FLC file of 8-bit frames that share their size and palette and are at most 255 pixels
// wide.
platform::TBytes ToFlic(std::span<const QImage> frames, int millisecondsPerFrame);

}  // namespace assets
