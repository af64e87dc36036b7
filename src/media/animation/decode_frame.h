#pragma once

#include <functional>

#include "media/animation/flic_format.h"
#include "platform/bytes.h"
#include "platform/colors.h"
#include "platform/pixels.h"

namespace media {

// Gets a sub-chunk that is not an image: its type, and the data behind its header.
using TChunkHandler = std::function<void(TFlicChunkType type, platform::TByteView data,
                                         const platform::TPixelBuffer& frame)>;

// Paints the sub-chunks of one frame into 8-bit pixels of the frame's size. A run is cut at the end
// of its row. Data that ends early, or names a row outside the frame, raises EReadError and leaves
// what was painted until then.
void DecodeFrame(platform::TByteView chunks, int chunkCount, const platform::TPixelBuffer& frame,
                 const TChunkHandler& onChunk);

// Tells each palette entry that a colour chunk sets, and passes over chunks of any other type.
// Raises EReadError when the data ends early.
void DecodeColors(TFlicChunkType type, platform::TByteView data,
                  const std::function<void(int index, platform::TRgbQuad color)>& setEntry);

}  // namespace media
