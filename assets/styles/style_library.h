#pragma once

#include <filesystem>
#include <map>

#include "assets/styles/style_pictures.h"

namespace assets {

// Brings a style's pictures for every window size onto one palette and saves them as its library.
void SaveStyleLibrary(core::TStyleId style,
                      const std::map<core::TWindowSize, TStylePictures>& pictures,
                      const std::filesystem::path& path);

}  // namespace assets
