/*
 * Collects the derived class's SaveToStream output in memory, then writes it to the file in one
 * call.
 */
#include "media/graphics/sprite_image.h"

#include "platform/files.h"

namespace media {

void TSpriteImage::SaveToFile(const std::filesystem::path& path) const {
    platform::TByteWriter stream;
    SaveToStream(stream);
    platform::SaveFile(path, stream.Bytes());
}

}  // namespace media
